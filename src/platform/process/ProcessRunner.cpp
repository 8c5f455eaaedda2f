#include "platform/process/ProcessRunner.h"

#include "platform/Log.h"

#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::string_view kFailed = "Failed!\r\n";

QStringList ToQt(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}

/// Reads the merged output until every writer has closed it, passing it on as it arrives.
void CopyOutputToLog(int read_end, Log* log) {
    QStringDecoder decoder(QStringDecoder::System);
    std::array<char, 4096> buffer;
    for (;;) {
        ssize_t count = ::read(read_end, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        if (!log)
            continue;
        // A zero byte is no text; leave it out rather than lose what follows it.
        auto end = std::remove(buffer.begin(), buffer.begin() + count, '\0');
        QString text = decoder.decode(QByteArrayView(buffer.data(), end - buffer.begin()));
        if (!text.isEmpty())
            log->AddLine(text.toStdString());
    }
}

} // namespace

RunResult RunProcessToLog(const std::string& program, const std::vector<std::string>& arguments,
                          Log* log) {
    // One pipe for standard output and standard error, so that their texts keep the order in
    // which they were written. QProcess's own channels close when the program exits, which a
    // background process that it started may outlive; this pipe is read to its end instead.
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        if (log)
            log->AddLine(kFailed);
        return RunResult::FailedToStart;
    }
    const int read_end = pipe_ends[0];
    const int write_end = pipe_ends[1];

    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments(ToQt(arguments));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setChildProcessModifier([write_end] {
        // In the child, before exec: only calls that are safe after fork.
        ::dup2(write_end, STDOUT_FILENO);
        ::dup2(write_end, STDERR_FILENO);
    });
    process.start();
    const bool started = process.waitForStarted(-1);
    ::close(write_end); // from here on only the program and its children hold it
    if (!started) {
        ::close(read_end);
        if (log)
            log->AddLine(kFailed);
        return RunResult::FailedToStart;
    }
    CopyOutputToLog(read_end, log);
    ::close(read_end);
    process.waitForFinished(-1);
    return RunResult::OutputEnded;
}

#pragma once
// The footprint wizard's window: the package type, pin counts, pads and row distances, a
// picture of the package with its dimension letters, and a preview of what it makes. It only
// shows and collects; WizardRules.h works out the values and builds the footprint. Opened from
// the footprint editor its Done button hands the footprint back; opened from the board editor
// (standalone) its Save button hands it to the save footprint dialog and stays open.

#include "footprint_editor/FootprintDialogs.h"
#include "footprint_editor/dialogs/WizardRules.h"
#include "model/footprints/Shape.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class CStrokeFont;
class FootprintPreview;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WizardPicture;

/// How the standalone wizard saves: the save footprint dialog's hook.
using WizardSaveHook =
    std::function<bool(const SaveFootprintRequest& request, CShape& fp, LibraryContext& context)>;

class CDlgWizQuad : public QDialog {
    Q_OBJECT

public:
    /// `font` draws the preview's texts.
    CDlgWizQuad(QWidget* parent, const CStrokeFont& font);
    ~CDlgWizQuad() override;

    /// The project's footprints and library folders (for Save), and whether the wizard is
    /// standalone: then Save calls `save`, else the button reads "Done" and closes with OK.
    void Initialize(LibraryContext& context, bool standalone, WizardSaveHook save = {});

    /// Checks the form and builds the footprint; false after telling why.
    bool MakeFootprint();

    const CShape& Footprint() const { return m_footprint; }
    Units GetUnits() const { return m_form.units; }
    const WizardForm& Form() const { return m_form; }

private:
    void BuildControls(const CStrokeFont& font);
    QWidget* BuildPinBox();
    QWidget* BuildPadBox();
    QWidget* BuildRowBox(RowPair pair);
    /// Shows the form in the controls and enables those that can be used.
    void ShowForm();
    void OnSave();
    void OnPreview();

    LibraryContext* m_context = nullptr;
    bool m_standalone = false;
    WizardSaveHook m_save;
    WizardForm m_form;
    CShape m_footprint;
    /// What the preview shows; kept apart, so that a refused Preview leaves it as it was.
    CShape m_previewed;

    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_units = nullptr;
    QComboBox* m_shape = nullptr;
    QComboBox* m_pin_one = nullptr;
    QLineEdit* m_total = nullptr;
    QLineEdit* m_per_horizontal_row = nullptr;
    QLineEdit* m_per_vertical_row = nullptr;
    std::array<QLineEdit*, WIZARD_LENGTH_COUNT> m_lengths{};
    /// Per pair of rows: the G, C and Z radios.
    std::array<std::array<QRadioButton*, 3>, 2> m_radios{};
    WizardPicture* m_picture = nullptr;
    FootprintPreview* m_preview = nullptr;
    QPushButton* m_save_button = nullptr;
    QPushButton* m_exit_button = nullptr;
};

/// The wizard from the footprint editor: on Done the footprint is copied into `fp`.
std::optional<WizardResult> RunWizardInEditor(QWidget* parent, CShape& fp, LibraryContext& context);

/// The wizard from the board editor: it saves what it makes through `save` itself.
void RunStandaloneWizard(QWidget* parent, LibraryContext& context, WizardSaveHook save);

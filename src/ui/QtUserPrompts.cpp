#include "ui/QtUserPrompts.h"

#include "ui/SaveFileDialog.h"
#include "ui/WindowTexts.h"

#include <QMessageBox>

#include <memory>

namespace {

// The prompt kept in `kept` if it was made for `parent`; otherwise a new one
// made by `make`, which takes the place of the old.
template <typename Kept, typename Make>
auto& KeptFor(Kept& kept, QWidget* parent, Make make) {
    if (kept.prompt.isNull() || kept.window.data() != parent) {
        delete kept.prompt.data();
        kept.prompt = make();
        kept.window = parent;
    }
    return *kept.prompt;
}

QMessageBox* MakeMessageBox(QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, WindowTexts::kMessageTitle.toString(),
                                QString(), QMessageBox::Ok, parent);
    box->setObjectName(WindowTexts::kMessageBoxName.toString());
    return box;
}

}  // namespace

QtUserPrompts::~QtUserPrompts() {
    delete messageBox_.prompt.data();
    delete saveDialog_.prompt.data();
}

void QtUserPrompts::ShowMessage(QWidget* parent, const QString& text) {
    if (!messageBox_.prompt.isNull() && messageBox_.prompt->isVisible()) {
        // A message while another is still shown gets a box of its own.
        const std::unique_ptr<QMessageBox> nested(MakeMessageBox(parent));
        nested->setText(text);
        nested->exec();
        return;
    }
    QMessageBox& box = MessageBoxFor(parent);
    box.setText(text);
    box.exec();
}

QString QtUserPrompts::AskSavePath(QWidget* parent, const SaveDialogSettings& settings) {
    SaveFileDialog& dialog = SaveDialogFor(parent);
    dialog.Prepare(settings);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        return dialog.selectedFiles().constFirst();
    }
    return {};
}

QMessageBox& QtUserPrompts::MessageBoxFor(QWidget* parent) {
    return KeptFor(messageBox_, parent, [parent] { return MakeMessageBox(parent); });
}

SaveFileDialog& QtUserPrompts::SaveDialogFor(QWidget* parent) {
    return KeptFor(saveDialog_, parent, [parent] { return new SaveFileDialog(parent); });
}

#include "platform/gui/dialogs.h"

#include "platform/gui/guitools.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

const QString TDialogScript::CloseBox = QStringLiteral("<close box>");

struct TDialogScript::TEntry {
    TDialogKind Kind = TDialogKind::Message;
    QString Text;
    TMatch Match = Substring;
    QString Answer;   // button caption or file name
    std::function<void(const TDialogRequest&)> Inspect;
};

namespace {

TDialogScript* currentScript = nullptr;
std::function<void(const QString&)> failureHandler;

QString KindName(TDialogKind kind)
{
    switch (kind) {
    case TDialogKind::Message:
        return QStringLiteral("message dialog");
    case TDialogKind::OpenFile:
        return QStringLiteral("open-file dialog");
    case TDialogKind::SaveFile:
        return QStringLiteral("save-file dialog");
    case TDialogKind::SelectFolder:
        return QStringLiteral("folder dialog");
    }
    return QString();
}

QString Normalized(QString s)
{
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString StripAmp(QString s)
{
    return s.remove(QLatin1Char('&'));
}

bool IsOffscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void ReportFailure(TDialogScript* script, QStringList* failures, const QString& text)
{
    Q_UNUSED(script);
    if (failures)
        failures->append(text);
    qWarning("Dialog script: %s", qPrintable(text));
    if (failureHandler)
        failureHandler(text);
}

}  // namespace

// The service side of the script (a friend of TDialogScript).
struct TDialogService {
    // The entry answering a dialog of that kind and text, or null after
    // recording why there is none.
    static std::shared_ptr<TDialogScript::TEntry> Take(const TDialogRequest& req)
    {
        TDialogScript* s = currentScript;
        s->FSeen.append(req);
        if (s->FNext >= s->FEntries.size()) {
            Fail(QStringLiteral("Unexpected %1: \"%2\"").arg(KindName(req.Kind), req.Text));
            return nullptr;
        }
        auto entry = s->FEntries.at(s->FNext++);
        if (entry->Kind != req.Kind) {
            Fail(QStringLiteral("Expected a %1 \"%2\", got a %3: \"%4\"")
                     .arg(KindName(entry->Kind), entry->Text, KindName(req.Kind), req.Text));
            return nullptr;
        }
        const QString got = Normalized(req.Text);
        const QString want = Normalized(entry->Text);
        const bool ok = entry->Match == TDialogScript::Exact ? got == want : got.contains(want);
        if (!ok) {
            Fail(QStringLiteral("Expected a %1 \"%2\", got \"%3\"")
                     .arg(KindName(entry->Kind), entry->Text, req.Text));
            return nullptr;
        }
        return entry;
    }

    static void Fail(const QString& text)
    {
        ReportFailure(currentScript, currentScript ? &currentScript->FFailures : nullptr, text);
    }
};

// --- TDialogScript ---------------------------------------------------------------

TDialogScript::TDialogScript()
    : FPrevious(currentScript)
{
    currentScript = this;
}

TDialogScript::~TDialogScript()
{
    for (int i = FNext; i < FEntries.size(); ++i) {
        const auto& e = FEntries.at(i);
        ReportFailure(this, &FFailures,
                      QStringLiteral("Expected %1 never came: \"%2\"").arg(KindName(e->Kind), e->Text));
    }
    currentScript = FPrevious;
}

TDialogScript& TDialogScript::Expect(const QString& text, const QString& button, TMatch match)
{
    auto e = std::make_shared<TEntry>();
    e->Kind = TDialogKind::Message;
    e->Text = text;
    e->Match = match;
    e->Answer = button;
    FEntries.append(e);
    return *this;
}

TDialogScript& TDialogScript::ExpectFile(TDialogKind kind, const QString& title,
                                         const QString& fileName, TMatch match)
{
    auto e = std::make_shared<TEntry>();
    e->Kind = kind;
    e->Text = title;
    e->Match = match;
    e->Answer = fileName;
    FEntries.append(e);
    return *this;
}

TDialogScript& TDialogScript::Inspect(std::function<void(const TDialogRequest&)> inspect)
{
    if (!FEntries.isEmpty())
        FEntries.last()->Inspect = std::move(inspect);
    return *this;
}

int TDialogScript::Pending() const
{
    return int(FEntries.size()) - FNext;
}

QString TDialogScript::Report() const
{
    QStringList lines = FFailures;
    for (int i = FNext; i < FEntries.size(); ++i)
        lines.append(QStringLiteral("Not reached: %1 \"%2\"")
                         .arg(KindName(FEntries.at(i)->Kind), FEntries.at(i)->Text));
    return lines.join(QLatin1Char('\n'));
}

void TDialogScript::SetFailureHandler(std::function<void(const QString&)> handler)
{
    failureHandler = std::move(handler);
}

// --- message dialogs ---------------------------------------------------------------

namespace dialogs {

bool ScriptInstalled()
{
    return currentScript != nullptr;
}

TModalResult ExecuteMessageDialog(TForm* dialog, const QString& text,
                                  const QList<QAbstractButton*>& buttons)
{
    if (!currentScript) {
        if (IsOffscreen()) {
            ReportFailure(nullptr, nullptr,
                          QStringLiteral("Message dialog with no script installed: \"%1\"").arg(text));
            return mrCancel;
        }
        return dialog->ShowModal();
    }

    TDialogRequest req;
    req.Kind = TDialogKind::Message;
    req.Caption = dialog->Caption();
    req.Text = text;
    req.Dialog = dialog;
    QList<QAbstractButton*> offered;
    for (QAbstractButton* b : buttons) {
        if (b && b->isVisibleTo(dialog)) {
            offered.append(b);
            req.Buttons.append(StripAmp(b->text()));
        }
    }
    auto entry = TDialogService::Take(req);
    if (!entry)
        return mrCancel;

    // Shown but never modal: the test looks at it and answers.
    dialog->Show();
    guitools::ProcessMessages();
    if (entry->Inspect)
        entry->Inspect(req);

    TModalResult result = mrNone;
    if (entry->Answer == TDialogScript::CloseBox) {
        result = mrCancel;
    } else {
        QAbstractButton* pressed = nullptr;
        for (QAbstractButton* b : offered)
            if (StripAmp(b->text()) == StripAmp(entry->Answer))
                pressed = b;
        if (!pressed || !pressed->isEnabled()) {
            TDialogService::Fail(QStringLiteral("No button \"%1\" on the dialog \"%2\" (buttons: %3)")
                                     .arg(entry->Answer, text, req.Buttons.join(QStringLiteral(", "))));
            dialog->Hide();
            return mrCancel;
        }
        dialog->SetModalResult(mrNone);
        pressed->click();
        result = dialog->ModalResult();
    }
    if (result != mrNone && dialog->CloseQuery()) {
        TCloseAction action = caHide;
        dialog->DoClose(action);
    }
    dialog->Hide();
    return result;
}

}  // namespace dialogs

// --- file dialogs ---------------------------------------------------------------------

QString TFileDialog::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts.at(i + 1);
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.append(QStringLiteral("%1 (%2)").arg(parts.at(i), masks));
    }
    return out.join(QStringLiteral(";;"));
}

bool TFileDialog::Execute(QWidget* parent)
{
    if (currentScript) {
        TDialogRequest req;
        req.Kind = FKind;
        req.Caption = Title;
        req.Text = Title;
        auto entry = TDialogService::Take(req);
        if (!entry)
            return false;
        if (entry->Inspect)
            entry->Inspect(req);
        if (entry->Answer.isEmpty())
            return false;
        FileName = entry->Answer;
        Files = QStringList{entry->Answer};
        return true;
    }
    if (IsOffscreen()) {
        ReportFailure(nullptr, nullptr,
                      QStringLiteral("%1 with no script installed: \"%2\"").arg(KindName(FKind), Title));
        return false;
    }
    QString dir = InitialDir;
    if (dir.isEmpty() && !FileName.isEmpty())
        dir = QFileInfo(FileName).path();
    QFileDialog dlg(parent, Title, dir, QtFilter(Filter));
    dlg.setAcceptMode(FKind == TDialogKind::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (FKind == TDialogKind::OpenFile)
        dlg.setFileMode((Options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (FKind == TDialogKind::SaveFile && !(Options & ofOverwritePrompt))
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    QString ext = DefaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    dlg.setDefaultSuffix(ext);
    if (!FileName.isEmpty())
        dlg.selectFile(FileName);
    const QStringList filters = dlg.nameFilters();
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dlg.selectNameFilter(filters.at(FilterIndex - 1));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    Files = dlg.selectedFiles();
    FileName = Files.first();
    FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return true;
}

bool SelectDirectory(const QString& caption, const QString& root, QString& directory, QWidget* parent)
{
    if (currentScript) {
        TDialogRequest req;
        req.Kind = TDialogKind::SelectFolder;
        req.Caption = caption;
        req.Text = caption;
        auto entry = TDialogService::Take(req);
        if (!entry)
            return false;
        if (entry->Inspect)
            entry->Inspect(req);
        if (entry->Answer.isEmpty())
            return false;
        directory = entry->Answer;
        return true;
    }
    if (IsOffscreen()) {
        ReportFailure(nullptr, nullptr,
                      QStringLiteral("Folder dialog with no script installed: \"%1\"").arg(caption));
        return false;
    }
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, caption, directory.isEmpty() ? root : directory);
    if (chosen.isEmpty())
        return false;
    directory = chosen;
    return true;
}

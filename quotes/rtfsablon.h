#pragma once
// "Levél sablon dokumentumok": the RTF letter templates, their import from
// a file and their preview.

#include "framework/tervixformdevexunit.h"
#include "ui_rtfsablon.h"

#include <QString>
#include <QStringList>

#include <memory>

class TDataSource;
class TQuickRep;
class TTervixQuery;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

class TrtfsablonForm : public TTervixDevExForm, public Ui::TrtfsablonForm {
    Q_OBJECT
public:
    explicit TrtfsablonForm(QObject* AOwner = nullptr);
    ~TrtfsablonForm() override;

    TTervixQuery* qSablon;
    TDataSource* dsSablon;
    TcxGridDBTableView* tvSablon;

    void Megnyitas();
    // "Új sor": a new template, its name asked in the value dialog.
    void UjSorClick();
    void TorlesClick();
    // The chosen RTF file becomes the current template's text; a file that
    // cannot be read leaves the template as it was and raises.
    void ImportalasClick();
    void MegnezClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void GombokBeallitasa();
};

namespace Rtfsablon {

// An RTF file's text: its bytes in the system ANSI code page.
QString RtfFajlBetoltes(const QString& FileName);
// The RTF text, written as 8-bit text, as HTML, one piece per paragraph
// (a table in one piece).
QStringList RtfBekezdesek(const QString& Rtf);
// The A4 report (10 mm margins) that prints the RTF text in a rich-text
// band per paragraph; the caller frees it.
std::unique_ptr<TQuickRep> RtfRiport(const QString& Rtf);
// Previews the RTF text modally.
void RtfElonezet(const QString& Rtf);
// Shows the template list modally.
void RtfSablonokMegnyitas();

}  // namespace Rtfsablon

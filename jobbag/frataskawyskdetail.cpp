/*
 * Shows the web-order data of the current job bag in read-only editors and opens its graphic or
 * label file. The editors and both buttons work on the source given to SetTaskaSource, while
 * DoOnShow decides whether the page is visible and whether the graphic can be opened. File names
 * come from the job bag and are completed with the folder stored in the program's parameters.
 */
#include "jobbag/frataskawyskdetail.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/os/processes.h"

#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QPushButton>
#include "platform/core/utf8.h"

namespace {
}  // namespace

std::function<bool(const QString&)> Tfra_TaskaWyskDetail::MegnyitasProc = [](const QString& Fajl) {
    return processes::ShellOpen(Fajl);
};

Tfra_TaskaWyskDetail::Tfra_TaskaWyskDetail(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    for (TcxDBTextEdit* e : {edSorszam, edTetelSorszam, edDatum, edGraf, edCimke, edIsz, edVaros, edUtca})
        e->SetReadOnly(true);
    connect(spb_webgrafmegt, &QPushButton::clicked, this, [this] { spb_webgrafmegtClick(false); });
    connect(spb_webcimkemegt, &QPushButton::clicked, this, [this] { spb_webgrafmegtClick(true); });
}

Tfra_TaskaWyskDetail::~Tfra_TaskaWyskDetail() = default;

void Tfra_TaskaWyskDetail::SetTaskaSource(TDataSource* Source)
{
    FSource = Source;
    for (TcxDBTextEdit* e : {edSorszam, edTetelSorszam, edDatum, edGraf, edCimke, edIsz, edVaros, edUtca})
        e->DataBinding()->SetDataSource(Source);
}

QString Tfra_TaskaWyskDetail::WebFajlMappa()
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select ertek from tervixparams where upper(opcionev)=upper(:n)"), {L("n")},
                             {L("wysk.fajlmappa")}, L("ertek"), v);
    return v.toString();
}

QString Tfra_TaskaWyskDetail::FajlUtvonal(const QString& FajlNev)
{
    QString mappa = WebFajlMappa();
    // The delimiter is added only if the folder does not end in one: "/web" and "a.pdf" give
    // "/web/a.pdf", and so does "/web/".
    if (!mappa.endsWith(u'/') && !mappa.endsWith(QDir::separator()))
        mappa += u'/';
    return mappa + FajlNev;
}

void Tfra_TaskaWyskDetail::DoOnShow()
{
    TDataSet* d = FSource ? FSource->DataSet() : nullptr;
    // A job bag counts as a web order if it has a web order date or a web order number; the page
    // is hidden only when both are null.
    const bool web = d && d->Active() && !d->IsEmpty()
                     && !(d->FieldByName(L("web_megr_datuma"))->IsNull() && d->FieldByName(L("web_megr_sorszama"))->IsNull());
    if (NodeLathato)
        NodeLathato(web);
    if (!web)
        return;
    const QString graf = d->FieldByName(L("web_megr_graf"))->AsString();
    // The graphic's button appears only if the file exists. A missing name or file hides it and
    // turns the name's editor red.
    const bool van = !graf.isEmpty() && QFileInfo(FajlUtvonal(graf)).isFile();
    spb_webgrafmegt->setVisible(van);
    edGraf->SetStyleColor(van ? palette().color(QPalette::Base) : QColor(255, 0, 0));
}

void Tfra_TaskaWyskDetail::spb_webgrafmegtClick(bool Cimke)
{
    TDataSet* d = FSource ? FSource->DataSet() : nullptr;
    if (!d || !d->Active() || d->IsEmpty())
        return;
    const QString utvonal = FajlUtvonal(d->FieldByName(Cimke ? L("web_megr_cimke") : L("web_megr_graf"))->AsString());
    // The message gives the full path, so a wrong folder setting can be told from a wrong file
    // name.
    if (!MegnyitasProc || !MegnyitasProc(utvonal))
        frmTervixMsgDialog::TervixErrorMessage(L("Sikertelen megtekintés! Fájlnév: ") + utvonal);
}

/*
 * Shows the log of SAP calls in a window and packs a logged call into a ZIP report that can be
 * mailed to the developers. The form runs two queries over the same period, one on kvsap_naplo and
 * one on the general database log, and their data sources copy the selected row into the detail
 * fields. The lists hold shortened texts, so the report functions take only a row's key and read
 * the full data again. Both reports end in ZipMentes. The constructor opens neither query, so
 * NaplokFrissitese has to run before the window is shown.
 */
#include "interfaces/sap/kvs_soap_naplok.h"

#include "interfaces/sap/kvs_kozos.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/os/processes.h"
#include "ui/frmshowanymemo.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/archive/ziparchive.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QTemporaryFile>

#include <memory>

namespace {

const char* const LevelKerdes =
    "Kívánja levélben elküldeni? Válassza a [NEM] gombot, ha más módon juttatja el a fejlesztőknek (pl. JIRA)";

// Without a configured address the mail box is disabled and the general report does not ask about
// mail.
bool VanFejlesztoiCim() { return !KVS_Kozos::SAPBeallitasok().FejlesztoiCimek.isEmpty(); }

// The archive is written beside the target and renamed over it.
QString ZipMentes(const QString& Mappa, const QString& Nev, const QList<QPair<QString, QByteArray>>& Bejegyzesek)
{
    QDir dir(Mappa.trimmed());
    // The folder is not created here; a missing one raises, and nothing is written.
    if (!dir.exists())
        throw EInOutError(QStringLiteral("A jelentés mappa nem létezik: ") + Mappa.trimmed());
    // The id comes from the program ("SWE-..."), never a path of its own.
    QString fajlnev = Nev;
    // Separators become underscores, so the name stays a single file inside the chosen folder:
    // "a/b" gives "a_b.zip".
    fajlnev.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString cel = dir.filePath(fajlnev + QStringLiteral(".zip"));
    // Made in the target folder, so the final rename stays on one file system and needs no
    // copying.
    QTemporaryFile ideiglenes(dir.filePath(QStringLiteral("FXXXXXX.file")));
    if (!ideiglenes.open())
        throw EInOutError(ideiglenes.errorString());
    // Opening was needed only to create the file under a unique name. It is closed so that the ZIP
    // writer can open it by that name; if something below raises, the destructor still deletes it.
    ideiglenes.close();
    {
        // The block ends the writer's life before the rename, as Windows does not rename a file
        // that is still open.
        ziparchive::TZipWriter zip(ideiglenes.fileName());
        for (const auto& [nev, adat] : Bejegyzesek)
            zip.AddData(nev, adat);
        // A ZIP's directory is written at its end, so the archive is complete only after closing.
        zip.Close();
    }
    // QFile::rename does not overwrite, so an earlier report of the same name is removed first.
    // Reporting the same call twice into one folder therefore leaves one file.
    if (QFile::exists(cel) && !QFile::remove(cel))
        throw EInOutError(QStringLiteral("A(z) %1 fájl nem törölhető.").arg(cel));
    if (!QFile::rename(ideiglenes.fileName(), cel))
        throw EInOutError(QStringLiteral("Nem sikerült az ideiglenes ZIP állomány átnevezése! Hibakód: ")
                          + ideiglenes.errorString());
    // The file now lives under its final name, so the temporary object has nothing left to delete.
    ideiglenes.setAutoRemove(false);
    return cel;
}

void LevelKerdesEsKuldes(const QString& Cim, const QString& Zip, QWidget* Parent)
{
    if (!frmTervixMsgDialog::TervixQuestion(QString::fromUtf8(LevelKerdes)))
        return;
    // A failed mail is shown and not raised: the ZIP is already saved, and the caller still has to
    // return its path.
    try {
        KVS_SOAP_Naplok::JelentesLevel(Cim, Zip, Parent);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
}

void Idoszak(TTervixQuery* q, TcxDateEdit* tol, TcxDateEdit* ig)
{
    // An empty or invalid date binds null, which the queries read as no bound on that side.
    if (tol->Date().isValid())
        q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(QDateTimeToDateTime(tol->Date().startOfDay()));
    else
        q->ParamByName(QStringLiteral("tol"))->Clear();
    // The end is the start of the chosen day, not its end. With the 10th and the 11th chosen, rows
    // from 00:00 on the 10th up to and including 00:00 on the 11th are listed; to see the whole of
    // the 11th, the 12th must be chosen.
    if (ig->Date().isValid())
        q->ParamByName(QStringLiteral("ig"))->SetAsDateTime(QDateTimeToDateTime(ig->Date().startOfDay()));
    else
        q->ParamByName(QStringLiteral("ig"))->Clear();
}

}  // namespace

Tfrm_KVS_SOAP_Naplok::Tfrm_KVS_SOAP_Naplok(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // Queries come first, then the data sources, then the grids, since each is built on the one
    // before.
    q_nszur = CreateTervixQuery(this, KVS_SOAP_Naplok::NaploSQL());
    q_szur = CreateTervixQuery(this, KVS_SOAP_Naplok::AltalanosNaploSQL());
    ds_nszur = new TDataSource(this);
    ds_nszur->SetDataSet(q_nszur);
    ds_szur = new TDataSource(this);
    ds_szur->SetDataSet(q_szur);
    Racsok();
    // The general page is kept out of sight; its query is still filled.
    pcLapok->setTabVisible(1, false);
    // These fields only mirror the selected row, so they cannot be edited.
    for (TcxTextEdit* e : {edURL, edInfo, edFeldolgozatlan, edHiba})
        e->setEnabled(false);
    ds_nszur->OnDataChange = std::bind_front(&Tfrm_KVS_SOAP_Naplok::on_ds_nszur_DataChange, this);
    deTol->SetDate(QDate::currentDate());
    // Because the end counts from midnight, tomorrow is needed for the default period to cover the
    // whole of today.
    deIg->SetDate(QDate::currentDate().addDays(1));
    edUtolsoCim->SetText(QString());
    pcLapok->setCurrentIndex(0);
    edJelentesMappa->SetText(KVS_SOAP_Naplok::JelentesMappa());
    // Mail goes only to the developers' configured addresses.
    cbEmailben->setEnabled(VanFejlesztoiCim());
    // The general log's widgets are hidden but fully wired below, so making them and their page
    // visible is enough to use them.
    for (QWidget* w : std::initializer_list<QWidget*>{gridAltalanos, lblNaploReszlet, edNaploReszlet, lblEgyebInfo,
                                                      edEgyebInfo, btnTeljesNaplo, btnAltalanosJelentes, lblUtolsoCim,
                                                      edUtolsoCim})
        w->setVisible(false);
    for (TcxTextEdit* e : {edNaploReszlet, edEgyebInfo})
        e->setEnabled(false);
    ds_szur->OnDataChange = std::bind_front(&Tfrm_KVS_SOAP_Naplok::on_ds_szur_DataChange, this);
    connect(btnTeljesNaplo, &QPushButton::clicked, this, [this] { TeljesNaploClick(); });
    connect(btnAltalanosJelentes, &QPushButton::clicked, this, [this] { AltalanosJelentesClick(); });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { NaplokFrissitese(); });
    connect(btnMappa, &QPushButton::clicked, this, [this] { MappaClick(); });
    connect(btnJelentes, &QPushButton::clicked, this, [this] { JelentesClick(); });
    connect(btnCim, &QPushButton::clicked, this, [this] { CimClick(); });
    // Closes the modal window with a cancel result; no click handler is needed.
    btnBezaras->SetModalResult(mrCancel);
}

void Tfrm_KVS_SOAP_Naplok::Racsok()
{
    // The field names must match the columns of NaploSQL, and tvAltalanos those of
    // AltalanosNaploSQL; a column renamed in the query has to be renamed here as well.
    tvNaplo = CreateGridView(gridNaplo, QStringLiteral("tvNaplo"), ds_nszur,
                             {{"kod", "Azo"},
                              {.FieldName = "idopont", .Caption = "Időpont", .DisplayFormat = "yyyy.mm.dd. hh:nn"},
                              {.FieldName = "sikeres", .Caption = "Sikeres", .Kind = epkCheckBox},
                              {"egyedi_id", "Egyedi IF ID"},
                              {"eljaras", "Eljárás"},
                              {"iface_azo", "IF azo"},
                              {"iface_fn", "IF függvény"},
                              {"felh_nev", "Felhasználó"},
                              {"info", "Info"},
                              {"soap_url", "SOAP URL"},
                              {"soap_before", "Hívás XML", {}, 200},
                              {"soap_after", "Eredmény XML", {}, 200},
                              {"hibauzenet", "Hibaüzenet"},
                              {"feldolgozatlan", "Feldolgozatlan üzenetek"}},
                             {.ReadOnly = true});
    tvAltalanos = CreateGridView(gridAltalanos, QStringLiteral("tvAltalanos"), ds_szur,
                                 {{"kod", "Azo"},
                                  {.FieldName = "idopont", .Caption = "Időpont", .DisplayFormat = "yyyy.mm.dd. hh:nn"},
                                  {"azonosito", "SAP kérés azonosító"},
                                  {"egyeb_azo", "Funkció"},
                                  {"egyeb_info", "Egyéb info (részlet)"},
                                  {"naplo", "Napló (részlet)"},
                                  {"felh_nev", "Felhasználó"},
                                  {"kategoria", "Kategória", {}, 0, false}},
                                 {.ReadOnly = true});
}

void Tfrm_KVS_SOAP_Naplok::on_ds_nszur_DataChange(TDataSource*, TField*)
{
    // Gives empty text while the query is closed or has no rows, so the details of a former row do
    // not linger and no field is read without a record.
    auto v = [this](const char* n) {
        return q_nszur->Active() && !q_nszur->IsEmpty() ? q_nszur->FieldByName(QString::fromLatin1(n))->AsString()
                                                        : QString();
    };
    edURL->SetText(v("soap_url"));
    edInfo->SetText(v("info"));
    edFeldolgozatlan->SetText(v("feldolgozatlan"));
    edHiba->SetText(v("hibauzenet"));
}

void Tfrm_KVS_SOAP_Naplok::on_ds_szur_DataChange(TDataSource*, TField*)
{
    auto v = [this](const char* n) {
        return q_szur->Active() && !q_szur->IsEmpty() ? q_szur->FieldByName(QString::fromLatin1(n))->AsString()
                                                      : QString();
    };
    // Both texts come from the list query, which cuts them at 2048 characters; TeljesNaploClick
    // fetches the whole log text.
    edNaploReszlet->SetText(v("naplo"));
    edEgyebInfo->SetText(v("egyeb_info"));
}

Tfrm_KVS_SOAP_Naplok::~Tfrm_KVS_SOAP_Naplok() = default;

void Tfrm_KVS_SOAP_Naplok::NaplokFrissitese()
{
    for (TTervixQuery* q : {q_szur, q_nszur}) {
        // The selected row's key is noted before closing, as the record is gone afterwards. 0
        // means that no row was selected.
        const int kod = q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
        q->Close();
        // The dates are bound while the query is closed, so that the reopening runs with the new
        // period.
        Idoszak(q, deTol, deIg);
        q->Open();
        // Returns to the row the user was on, provided that it still falls within the period.
        if (kod > 0)
            q->Locate(QStringLiteral("kod"), kod, {});
    }
}

void Tfrm_KVS_SOAP_Naplok::MappaClick()
{
    QString mappa;
    // Cancelling the dialog leaves both the field and the stored folder as they were.
    if (!SelectDirectory(QStringLiteral("Válasszon mappát"), edJelentesMappa->Text().trimmed(), mappa, this, true))
        return;
    edJelentesMappa->SetText(mappa);
    KVS_SOAP_Naplok::SetJelentesMappa(mappa);
}

QString Tfrm_KVS_SOAP_Naplok::JelentesClick()
{
    if (!q_nszur->Active() || q_nszur->IsEmpty())
        return {};
    const QString mappa = edJelentesMappa->Text().trimmed();
    // The folder may have been typed in and not picked, so it is stored here too, before the
    // report is made; it is remembered even if the report then fails.
    KVS_SOAP_Naplok::SetJelentesMappa(mappa);
    QString cim;
    // Only the key is passed on, because the grid's envelopes are cut short. The title comes back
    // through cim.
    const QString cel =
        KVS_SOAP_Naplok::JelentesKeszites(q_nszur->FieldByName(QStringLiteral("kod"))->AsInteger(), mappa, cim);
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Cím: ") + cim
                                          + QStringLiteral("\r\n\r\nAz adatok lementésre kerültek a fájlba:\r\n") + cel);
    // The box can be ticked and yet disabled when no address is configured, so both states are
    // tested. The user is still asked before a mail is made.
    if (cbEmailben->isEnabled() && cbEmailben->isChecked())
        LevelKerdesEsKuldes(cim, cel, this);
    return cel;
}

void Tfrm_KVS_SOAP_Naplok::TeljesNaploClick()
{
    if (!q_szur->Active() || q_szur->IsEmpty())
        return;
    // The list holds only the first 2048 characters, so the full text is read again by key. A row
    // deleted in the meantime ends the click quietly.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select naplo from altalanos_db_naplo where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(q_szur->FieldByName(QStringLiteral("kod"))->AsInteger());
    q->Open();
    if (q->IsEmpty())
        return;
    frmShowAnyMemo::ShowAnyMemo(QStringLiteral("Napló"), q->FieldByName(QStringLiteral("naplo"))->AsString(), false);
}

QString Tfrm_KVS_SOAP_Naplok::AltalanosJelentesClick()
{
    if (!q_szur->Active() || q_szur->IsEmpty())
        return {};
    // The key is taken before the folder dialog opens, so the report belongs to the row selected
    // at the click.
    const int kod = q_szur->FieldByName(QStringLiteral("kod"))->AsInteger();
    QString mappa;
    // The folder field is only the starting point here; unlike in JelentesClick, the choice is not
    // stored.
    if (!SelectDirectory(QStringLiteral("Válasszon mappát"), edJelentesMappa->Text().trimmed(), mappa, this, true))
        return {};
    QString cim;
    const QString cel = KVS_SOAP_Naplok::AltalanosJelentesKeszites(kod, mappa, cim);
    // Keeps the title at hand after the message box is closed.
    edUtolsoCim->SetText(cim);
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Cím: ") + cim
                                          + QStringLiteral("\r\n\r\nAz adatok lementésre kerültek a fájlba:\r\n") + cel);
    processes::ShellOpen(QFileInfo(cel).absolutePath());
    // There is no tick box for this report; the question alone decides.
    if (VanFejlesztoiCim())
        LevelKerdesEsKuldes(cim, cel, this);
    return cel;
}

void Tfrm_KVS_SOAP_Naplok::CimClick()
{
    if (!q_nszur->Active() || q_nszur->IsEmpty())
        return;
    // Built by the same function as the report's title, so the copied text matches the one in the
    // ZIP and in the mail subject.
    const QString cim = KVS_SOAP_Naplok::JelentesCim(q_nszur->FieldByName(QStringLiteral("eljaras"))->AsString(),
                                                     q_nszur->FieldByName(QStringLiteral("iface_azo"))->AsString(),
                                                     q_nszur->FieldByName(QStringLiteral("iface_fn"))->AsString());
    QApplication::clipboard()->setText(cim);
    frmTervixMsgDialog::TervixShowMessage(cim);
}

namespace KVS_SOAP_Naplok {

void SAPNaploMegjelenites()
{
    std::unique_ptr<Tfrm_KVS_SOAP_Naplok> f(CreateForm<Tfrm_KVS_SOAP_Naplok>(nullptr));
    // Fills both lists first, since the form would otherwise open with closed queries.
    f->NaplokFrissitese();
    f->ShowModal();
}

QString JelentesMappa()
{
    // Without a local ini file the system's temporary folder is offered.
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    return ini ? ini->ReadString(QStringLiteral("KVSAP"), QStringLiteral("JELENTES.MAPPA"), QDir::tempPath())
               : QDir::tempPath();
}

void SetJelentesMappa(const QString& Mappa)
{
    // Without a local ini file the choice is simply not remembered; no error is raised.
    if (TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni())
        ini->WriteString(QStringLiteral("KVSAP"), QStringLiteral("JELENTES.MAPPA"), Mappa);
}

QString JelentesCim(const QString& Eljaras, const QString& IfaceAzo, const QString& IfaceFn)
{
    // "SAP CIKK LEKÉRÉS", "MM004" and "ZMM_GM" give "SAP CIKK LEKÉRÉS (MM004.ZMM_GM) probléma ".
    // The closing space lets further words be added directly.
    return Eljaras + QStringLiteral(" (") + IfaceAzo + QLatin1Char('.') + IfaceFn + QStringLiteral(") probléma ");
}

QString JelentesKeszites(int Kod, const QString& Mappa, QString& Cim)
{
    // The left join keeps a call whose user is no longer in felhasznalo; the name is then empty
    // and the user's number still appears.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select n.*, coalesce(f.nev, '') as felh_nev from kvsap_naplo n left join felhasznalo f "
                                "on f.kod = n.felh_kod where n.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->IsEmpty())
        throw Exception(QStringLiteral("Nem találom az adott tételeket!"));
    auto v = [&q](const char* column) { return q->FieldByName(QString::fromLatin1(column))->AsString(); };
    const QString id = v("egyedi_id");
    const QString nev = v("felh_nev");
    const bool sikeres = q->FieldByName(QStringLiteral("sikeres"))->AsBoolean();
    Cim = JelentesCim(v("eljaras"), v("iface_azo"), v("iface_fn"));
    const QString vonal(40, QLatin1Char('-'));
    const QString nl = QStringLiteral("\r\n");
    QString adatok = QStringLiteral("Egyedi ID: ") + id + nl + QStringLiteral("Cím: ") + Cim + nl
                     + QStringLiteral("Felhasználó: ") + v("felh_kod") + QStringLiteral(" - ") + nev + nl
                     + QStringLiteral("Eljárás: ") + v("eljaras") + nl + QStringLiteral("IFACE: ") + v("iface_azo")
                     + QLatin1Char('.') + v("iface_fn") + nl + QStringLiteral("URL: ") + v("soap_url") + nl
                     + QStringLiteral("Sikeres: ") + (sikeres ? QStringLiteral("Igen") : QStringLiteral("Nem")) + nl;
    const QString hiba = v("hibauzenet"), feldolgozatlan = v("feldolgozatlan"), info = v("info");
    // Each of these sections, with its dividing line, appears only when the call has such text.
    if (!hiba.isEmpty())
        adatok += vonal + nl + QStringLiteral("Hibaüzenet: ") + hiba + nl;
    if (!feldolgozatlan.isEmpty())
        adatok += vonal + nl + QStringLiteral("Feldolgozatlan SAP hibák: ") + feldolgozatlan + nl;
    if (!info.isEmpty())
        adatok += vonal + nl + QStringLiteral("Info: ") + info + nl + vonal;

    // ADATOK.txt is always in the archive. The envelopes are added only when stored, so a call
    // that failed before its answer has no SOAP_RESULT.xml.
    QList<QPair<QString, QByteArray>> bejegyzesek{{QStringLiteral("ADATOK.txt"), adatok.toUtf8()}};
    const QString before = v("soap_before"), after = v("soap_after");
    if (!before.isEmpty())
        bejegyzesek.append({QStringLiteral("SOAP_CALL.xml"), before.toUtf8()});
    if (!after.isEmpty())
        bejegyzesek.append({QStringLiteral("SOAP_RESULT.xml"), after.toUtf8()});
    if (!feldolgozatlan.isEmpty())
        bejegyzesek.append({QStringLiteral("SAP_FELDOLGOZATLAN.txt"), feldolgozatlan.toUtf8()});
    // The call's unique id names the file, so reports of different calls do not overwrite each
    // other.
    return ZipMentes(Mappa, id, bejegyzesek);
}

QString AltalanosJelentesKeszites(int Kod, const QString& Mappa, QString& Cim)
{
    // The key names just one log item; its id leads to the other items of the same call, namely
    // the start and the logged messages.
    const QString id = GlobalPgConnection
                           ->QueryValue(QStringLiteral("select azonosito from altalanos_db_naplo where kod = $1"), {Kod})
                           .toString();
    // Ordering by key lists the items in the order they were logged, and the numbering of the
    // report and of the archive entries follows it.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select n.kod, n.idopont, n.user_kod, n.naplo, n.egyeb_info, n.egyeb_azo, n.adat, "
                                "coalesce(f.nev, '') as felh_nev from altalanos_db_naplo n left join felhasznalo f on "
                                "f.kod = n.user_kod where n.kategoria = 'SAPWSL' and n.azonosito = :azo order by n.kod")));
    q->ParamByName(QStringLiteral("azo"))->SetAsString(id);
    q->Open();
    // An item without an id cannot be tied to a call, so it ends in the same error as a missing
    // one.
    if (id.isEmpty() || q->IsEmpty())
        throw Exception(QStringLiteral("Nem találom az adott tételeket!"));
    const QString nl = QStringLiteral("\r\n");
    const QString vonal(20, QLatin1Char('-'));
    QString jelentes;
    QStringList hivasok, uzenetek;
    QList<QPair<QString, QByteArray>> bejegyzesek;
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        ++n;
        auto v = [&q](const char* column) { return q->FieldByName(QString::fromLatin1(column))->AsString(); };
        jelentes += nl + QString::number(n) + QStringLiteral(". tétel:") + nl + vonal + nl + QStringLiteral("Napló ID: ")
                    + v("kod") + nl + QStringLiteral("Időpont: ") + v("idopont") + nl + QStringLiteral("Felhasználó: ")
                    + v("user_kod") + QStringLiteral(" - ") + v("felh_nev") + nl + QStringLiteral("Egyéb info: ")
                    + v("egyeb_info") + nl + vonal + nl;
        const QString azo = v("egyeb_azo").trimmed();
        // A logged message's function ends with its phase word; a call start's is IF_Azo.IF_Fn.
        const bool uzenet = azo.endsWith(QLatin1String(".BEFORE"), Qt::CaseInsensitive)
                            || azo.endsWith(QLatin1String(".AFTER"), Qt::CaseInsensitive);
        QStringList& lista = uzenet ? uzenetek : hivasok;
        // A function that was logged several times appears once in the title.
        if (!lista.contains(azo))
            lista << azo;
        // Entry names are made of the stored function names: no folder parts.
        QString nev = QString::number(n) + QLatin1Char('.') + azo;
        nev.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
        const QString naplo = v("naplo");
        if (!naplo.isEmpty())
            bejegyzesek.append({nev + (uzenet ? QStringLiteral(".xml") : QStringLiteral(".txt")), naplo.toUtf8()});
        // Binary data is present when SaveExtraLog met a message that was not UTF-8; the raw bytes
        // are passed on unchanged.
        if (!q->FieldByName(QStringLiteral("adat"))->IsNull())
            bejegyzesek.append({nev + QStringLiteral(".data"), q->FieldByName(QStringLiteral("adat"))->AsBytes()});
    }
    // Call starts come first and messages follow in brackets, for example "MM004.ZMM_GM
    // (MM004.ZMM_GM.BEFORE, MM004.ZMM_GM.AFTER)".
    Cim = hivasok.join(QStringLiteral(", "));
    if (!uzenetek.isEmpty())
        Cim += QStringLiteral(" (") + uzenetek.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The title is known only after the loop, so this entry is built last and put at the front.
    bejegyzesek.prepend({QStringLiteral("EGYEB_ADATOK.txt"), (QStringLiteral("Cím: ") + Cim + nl + nl + jelentes).toUtf8()});
    return ZipMentes(Mappa, id, bejegyzesek);
}

void JelentesLevel(const QString& Cim, const QString& Zip, QWidget* Parent)
{
    const QString cimek = KVS_Kozos::SAPBeallitasok().FejlesztoiCimek;
    // The form checks for an address beforehand, but this function can be called from elsewhere
    // and so checks again.
    if (cimek.isEmpty())
        throw Exception(QStringLiteral("Nincs beállítva a fejlesztők címe (tervix4.ini [sap] fejlesztoi_cimek)!"));
    TTervixKXMAPIMail mail;
    mail.SetShowDebugLog(true);
    const QString targy = QStringLiteral("SAP IF gond: ") + Cim;
    mail.SetSubject(targy);
    mail.SetBody(targy + QStringLiteral("\r\n\r\nTisztelt Fejlesztő! \r\nA mellékletben találja a fejlesztői információkat."));
    mail.SetRecipients(cimek);
    // The ZIP is attached by its path, so it must already be finished under its final name.
    mail.AddAttachment(Zip);
    mail.SendEx(Parent);
}

namespace {

// Bounds bound as :tol and :ig, either of them null.
const char* const Idoszak = " and (cast(:tol as timestamp) is null or n.idopont >= cast(:tol as timestamp))"
                            " and (cast(:ig as timestamp) is null or n.idopont <= cast(:ig as timestamp))";

}  // namespace

QString NaploSQL()
{
    // Only the first 4096 characters of each envelope are fetched, which keeps a long list light.
    // The "where true" lets the period's conditions, which begin with "and", follow directly.
    return QStringLiteral("select n.kod, n.idopont, n.felh_kod, n.egyedi_id, n.eljaras, n.iface_azo, n.iface_fn, n.info, "
                          "n.soap_url, substring(n.soap_before, 1, 4096) as soap_before, substring(n.soap_after, 1, "
                          "4096) as soap_after, n.hibauzenet, n.feldolgozatlan, n.sikeres, f.nev as felh_nev from "
                          "kvsap_naplo n left join felhasznalo f on f.kod = n.felh_kod where true")
           + QString::fromLatin1(Idoszak) + QStringLiteral(" order by n.kod ");
}

QString AltalanosNaploSQL()
{
    // Limited to the SAP category, the one KVS_Kozos writes under, and to items with an id, since
    // the general report gathers a call's items by it.
    return QStringLiteral("select n.kod, n.idopont, n.user_kod, substring(n.naplo, 1, 2048) as naplo, "
                          "substring(n.egyeb_info, 1, 2048) as egyeb_info, n.kategoria, n.azonosito, n.egyeb_azo, "
                          "f.nev as felh_nev from altalanos_db_naplo n left join felhasznalo f on f.kod = n.user_kod "
                          "where true")
           + QString::fromLatin1(Idoszak) + QStringLiteral(" and n.kategoria = 'SAPWSL' and n.azonosito <> '' order by n.kod ");
}

}  // namespace KVS_SOAP_Naplok

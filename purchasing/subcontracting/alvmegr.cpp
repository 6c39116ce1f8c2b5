/*
 * Prepares, edits and saves the order letter sent to a subcontractor. A TAlvMegrLevel holds one
 * letter in memory: UjLevel fills it from the order, the partner and the job bag, or Masolat from
 * an earlier letter, and the dialog edits these datasets in place. Nothing of the letter reaches
 * the database before Mentes, which writes the header, its three row tables and the order's new
 * dates. The level must be filled before the dialog is shown, because the dialog takes its
 * partner, job bag and files from it. Saving can also open the finished letter for printing,
 * viewing or mailing, and the AlvMegr functions wrap these steps for callers.
 */
#include "purchasing/subcontracting/alvmegr.h"

#include "costing/editor/kalklap.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "communication/mail/tervixemail.h"
#include "framework/nyomdaprofil.h"
#include "platform/db/datasource.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/subcontracting/alvmuvelet.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"
#include "quotes/letters/level2html.h"
#include "partners/partner.h"
#include "ui/guidatamodule.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/framedbhtmleditor.h"
#include "ui/htmleditor.h"
#include "ui/tervixtaskabtn.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"
#include "framework/tervixrovid.h"

namespace {

using TervixNaplo::Naploz;

using TervixRovid::F;

// The id and kod columns are left out of the memory table: a row has neither until SorokMentese
// writes it, when the letter's number is known.
TClientDataSet* Memoria(QObject* Owner, const char* Tabla, const QString& Nev)
{
    auto* d = new TClientDataSet(Owner);
    d->setObjectName(Nev);
    const QStringList kivetel{QStringLiteral("id"), QStringLiteral("kod")};
    TervixQuery::CreateFieldsFromTable(d, d, QString::fromLatin1(Tabla), &kivetel);
    d->CreateDataSet();
    return d;
}

// The letter's date text as a date of the order; null when it holds none.
QVariant Datum(const QString& Szoveg)
{
    // Letter dates are free text while the order's columns are dates, so a text that is empty or
    // no date must become a null. The null carries the QDate type, so it stays a date value when
    // Mentes passes it as a parameter of the update.
    TDateTime d = 0;
    if (Szoveg.trimmed().isEmpty() || !TryStrToDate(Szoveg.trimmed(), d))
        return QVariant(QMetaType(QMetaType::QDate));
    return DateTimeToQDate(d);
}

// Every row of a letter's rows into its table under letter Kod.
void SorokMentese(TDataSet* Sorok, const char* Tabla, int Kod)
{
    // The condition 1=0 opens the table with no rows, so the query serves just for appending. Each
    // memory row becomes a new row, with nulls in boolean fields stored as false. Walking the rows
    // moves the cursor of Sorok and leaves it at the end.
    const QString t = QString::fromLatin1(Tabla);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from ") + t +   // sql-from-code: table name
                                                                   QStringLiteral(" where 1=0"),
                                                      true, QStringLiteral("id"), t + QStringLiteral("_id_seq")));
    q->Open();
    for (Sorok->First(); !Sorok->Eof(); Sorok->Next()) {
        q->Append();
        TervixUtils::MezokMasolasa(Sorok, q.get(), QStringLiteral("id;kod"), false);
        for (TField* f : q->Fields())
            if (f->DataType() == ftBoolean && f->IsNull())
                f->SetAsBoolean(false);
        // Set after the copy, which skips kod; this is what ties the row to its letter. Mentes
        // therefore has to post the header first, to have a number to pass in here.
        F(q.get(), "kod")->SetAsInteger(Kod);
        q->Post();
    }
}

}  // namespace

// The four datasets get their columns from the database tables but live in memory, so a cancelled
// dialog leaves no trace there. They are owned by this object and are reused: Uritas empties them
// before each fill.
TAlvMegrLevel::TAlvMegrLevel(QObject* AOwner) : QObject(AOwner)
{
    Alvmeg = new TClientDataSet(this);
    Alvmeg->setObjectName(QStringLiteral("Alvmeg"));
    TervixQuery::CreateFieldsFromTable(Alvmeg, Alvmeg, QStringLiteral("alvmegr"));
    Alvmeg->CreateDataSet();
    tAlvAl = Memoria(this, "alval", QStringLiteral("tAlvAl"));
    TAlvAr = Memoria(this, "alvar", QStringLiteral("TAlvAr"));
    Alvparamtag = Memoria(this, "alvparamtag", QStringLiteral("Alvparamtag"));
}

TAlvMegrLevel::~TAlvMegrLevel() = default;

// Called at the start of both UjLevel and Masolat, so rows of an earlier letter cannot mix with
// the new one.
void TAlvMegrLevel::Uritas()
{
    Alvmeg->EmptyDataSet();
    tAlvAl->EmptyDataSet();
    TAlvAr->EmptyDataSet();
    Alvparamtag->EmptyDataSet();
}

// Writes the partner's number even when no partner data is found; the name and address then keep
// what they held. Alvmeg must be in insert or edit state, as this method neither opens nor posts
// the row.
void TAlvMegrLevel::PartnerAdatok(int Partner)
{
    F(Alvmeg, "partner")->SetAsInteger(Partner);
    if (TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Partner)) {
        F(Alvmeg, "alvceg")->SetAsString(p->daCegnev());
        F(Alvmeg, "alvirszam")->SetAsString(p->daIsz());
        F(Alvmeg, "alvvaros")->SetAsString(p->daVaros());
        F(Alvmeg, "alvutca")->SetAsString(p->daUtca());
    }
}

// For a partner changed in the dialog: besides the address, the partner's phone goes into alvfax.
// UjLevel and Masolat call PartnerAdatok instead and so leave alvfax alone.
void TAlvMegrLevel::PartnerValtas(int Partner)
{
    PartnerAdatok(Partner);
    if (TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Partner))
        F(Alvmeg, "alvfax")->SetAsString(p->daTel());
}

// A Nev of zero or less, or one without data, changes nothing, so callers may pass -1 for no
// contact.
void TAlvMegrLevel::NevAdatok(int Nev)
{
    if (TTervixNevData* n = Nev > 0 ? TervixCommonTools::GetNevData(Nev) : nullptr) {
        F(Alvmeg, "alvugyintezo")->SetAsString(n->daNev());
        F(Alvmeg, "email")->SetAsString(n->daEmail());
    }
}

// Builds version 1 of a letter from the order, then overrides and extends it from the partner, the
// job bag and the administrator's settings. The row stays in insert state until the Post at the
// end, since the helper methods write into it. A missing order raises an exception before a row is
// appended.
void TAlvMegrLevel::UjLevel(int RendKod, int Partner, int Nev, int Taska)
{
    Naploz(L("Új alvállalkozói levél készítése."));
    // Kept for Mentes, which updates this order, and for RendKod, which the mail editor is given.
    FRendKod = RendKod;
    Uritas();
    Naploz(L("Tételre állás."));
    std::unique_ptr<TTervixQuery> r(CreateTervixQuery(nullptr, QStringLiteral("select * from alvrend where kod=:kod")));
    r->ParamByName(QStringLiteral("kod"))->SetAsInteger(RendKod);
    r->Open();
    if (r->IsEmpty())
        throw Exception(L("A rendelés nem található!"));
    Naploz(L("Megnyitás és rekord beszúrás."));
    Alvmeg->Append();
    F(Alvmeg, "taska")->SetAsInteger(Taska);
    F(Alvmeg, "alvrend")->SetAsInteger(RendKod);
    F(Alvmeg, "rendkod")->SetAsString(QString::number(RendKod));
    F(Alvmeg, "verzio")->SetAsInteger(1);
    F(Alvmeg, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(Alvmeg, "felnem")->SetAsString(L("szállítsák vissza"));
    F(Alvmeg, "kelt")->SetAsDateTime(Date());
    Naploz(L("Partner adatok."));
    PartnerAdatok(Partner);
    Naploz(L("Ár/mennyiség."));
    F(Alvmeg, "muvelet")->SetAsString(F(r.get(), "megnevezes")->AsString());
    F(Alvmeg, "atadottpld")->SetValue(F(r.get(), "atadott")->Value());
    // The ordered quantity is rounded to a whole number, 1499.6 becoming 1500. A null stays unset
    // instead of turning into 0.
    if (!F(r.get(), "igenyelt")->IsNull())
        F(Alvmeg, "munkapld")->SetAsFloat(std::round(F(r.get(), "igenyelt")->AsFloat()));
    F(Alvmeg, "atadottegyseg")->SetAsString(F(r.get(), "atadottme")->AsString());
    F(Alvmeg, "rendeltegyseg")->SetAsString(F(r.get(), "igenyeltme")->AsString());
    F(Alvmeg, "ar")->SetValue(F(r.get(), "ar")->Value());
    F(Alvmeg, "ft")->SetAsString(F(r.get(), "ft")->AsString());
    Naploz(L("Táska adatok."));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Taska);
    const QString taskaszam = t ? t->daTaskaszam() : QString();
    const QString cim = t ? t->daCim() : QString();
    // Default title, for job bag 1234 named Naptár: "Tsz.: 1234. Naptár". The branch for print
    // shop 237 below may replace or extend it.
    F(Alvmeg, "cim")->SetAsString(L("Tsz.: ") + taskaszam + L(". ") + cim);
    std::unique_ptr<TTervixQuery> tj(
        CreateTervixQuery(nullptr, QStringLiteral("select fsc, rendszam, cikkszam from taska where szam=:szam")));
    tj->ParamByName(QStringLiteral("szam"))->SetAsInteger(Taska);
    tj->Open();
    if (!tj->IsEmpty()) {
        if (F(tj.get(), "fsc")->AsBoolean())
            F(Alvmeg, "megjegyzes")->SetAsString(L("FSC MUNKA!"));
        // With job bag 1234, title Naptár, rendszam R5 and cikkszam C7, the first step replaces
        // the title by "1234. R5 Naptár" and the second extends it to "1234. R5 Naptár KM: C7".
        // With cikkszam alone the default title is kept and extended.
        if (TervixCommonTools::IsNyomda(237)) {
            const QString rendszam = F(tj.get(), "rendszam")->AsString(), cikkszam = F(tj.get(), "cikkszam")->AsString();
            if (!rendszam.isEmpty())
                F(Alvmeg, "cim")->SetAsString(taskaszam + L(". ") + rendszam + L(" ") + cim);
            if (!cikkszam.isEmpty())
                F(Alvmeg, "cim")->SetAsString(F(Alvmeg, "cim")->AsString() + L(" KM: ") + cikkszam);
        }
    }
    F(Alvmeg, "vege")->SetAsString(AlvMegr::VegeSzoveg(GyekDataModule::AdmParam.alvend, taskaszam));
    if (t)
        F(Alvmeg, "ceg")->SetAsInteger(t->daCegKod());
    Naploz(L("Átadás adatok."));
    // A date missing from the order becomes today's date in the letter, so both date texts are
    // filled in. On saving, Mentes writes them back to the order, and the default then becomes the
    // order's date too.
    const auto datum = [&](const char* n) {
        const TField* f = F(r.get(), n);
        return f->IsNull() ? AlvMegr::DatumSzoveg(DateTimeToQDate(Date())) : AlvMegr::DatumSzoveg(f->Value());
    };
    F(Alvmeg, "atadasidod")->SetAsString(datum("atadasidod"));
    F(Alvmeg, "hataridod")->SetAsString(datum("hataridod"));
    F(Alvmeg, "atadasido")->SetAsString(F(r.get(), "atadasido")->AsString());
    F(Alvmeg, "hatarido")->SetAsString(F(r.get(), "hatarido")->AsString());
    const QString leiras = F(r.get(), "megjegyzes")->AsString();
    // Added behind the FSC note that may already be there, so both are kept: "FSC MUNKA!", a line
    // break, then the order's own remark. It must run after the job bag step, which sets the field
    // outright.
    if (!leiras.isEmpty())
        F(Alvmeg, "megjegyzes")->SetAsString((F(Alvmeg, "megjegyzes")->AsString() + L("<BR>") + leiras).trimmed());
    Naploz(L("Egyéb adatok."));
    F(Alvmeg, "fej")->SetAsString(GyekDataModule::AdmParam.alvstart);
    F(Alvmeg, "pluszegyseg")->SetAsString(L("%"));
    F(Alvmeg, "alairo")->SetAsString(TervixCommonTools::CurUserData.nev);
    NevAdatok(Nev);
    Alvmeg->Post();
    Naploz(L("Memória adathalmazok létrehozása."));
}

// Fills the memory from letter Forras for order RendKod, which may belong to another job bag. The
// whole header is copied first and then overwritten where the new letter differs: job bag, title,
// signer, order, version, user and date. Returns false for an unknown Forras, with the memory
// already emptied.
bool TAlvMegrLevel::Masolat(int Forras, int RendKod, int Partner, bool Datum, int Taska, int Verzio, int Nev)
{
    FRendKod = RendKod;
    Uritas();
    std::unique_ptr<TTervixQuery> f(CreateTervixQuery(nullptr, QStringLiteral("select * from alvmegr where kod = :kod")));
    f->ParamByName(QStringLiteral("kod"))->SetAsInteger(Forras);
    f->Open();
    if (f->IsEmpty())
        return false;
    // The rows are read in id order and appended in that order, so the copy lists its items as the
    // source did. Their id and kod are dropped, as they belong to the source letter.
    const auto sorok = [Forras](const char* sql, TClientDataSet* Cel) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString::fromLatin1(sql)));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Forras);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            Cel->Append();
            TervixUtils::MezokMasolasa(q.get(), Cel, QStringLiteral("id;kod"), false);
            Cel->Post();
        }
    };
    sorok("select * from alval where kod = :kod order by id", tAlvAl);
    sorok("select * from alvar where kod = :kod order by id", TAlvAr);
    sorok("select * from alvparamtag where kod = :kod order by id", Alvparamtag);
    Alvmeg->Append();
    // Everything but the number is taken over, including texts, prices and attachments; the new
    // number comes from Mentes. The assignments below rely on running after this line.
    TervixUtils::MezokMasolasa(f.get(), Alvmeg, QStringLiteral("kod"), false);
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Taska);
    F(Alvmeg, "taska")->SetAsInteger(Taska);
    F(Alvmeg, "cim")->SetAsString(L("T:") + (t ? t->daTaskaszam() : QString()) + L(". ") +
                                  (t ? t->daCim() : QString()));
    if (t)
        F(Alvmeg, "ceg")->SetAsInteger(t->daCegKod());
    F(Alvmeg, "alairo")->SetAsString(TervixCommonTools::CurUserData.nev);
    F(Alvmeg, "alvrend")->SetAsInteger(RendKod);
    F(Alvmeg, "rendkod")->SetAsString(QString::number(RendKod));
    F(Alvmeg, "verzio")->SetAsInteger(Verzio);
    F(Alvmeg, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(Alvmeg, "kelt")->SetAsDateTime(Date());
    // From version 2 on the letter goes out as a modification. With a lower version the subject
    // stays as copied from the source.
    if (Verzio >= 2)
        F(Alvmeg, "targy")->SetAsString(L("módosítás"));
    // With no partner given, or the same one, the address stays as it stood in the source letter.
    // For another partner the address is refilled, and the contact too unless Nev is negative.
    if (Partner > 0 && Partner != F(f.get(), "partner")->AsInteger()) {
        PartnerAdatok(Partner);
        if (Nev >= 0)
            NevAdatok(Nev);
    }
    // The source's text is tested, not the copy's: when the source had no handover date, its two
    // clock times are not carried over. This happens before Datum may put today's date into the
    // copy.
    if (F(f.get(), "atadasidod")->AsString().trimmed().isEmpty()) {
        F(Alvmeg, "atadasido")->Clear();
        F(Alvmeg, "hatarido")->Clear();
    }
    if (Datum) {
        F(Alvmeg, "atadasidod")->SetAsString(AlvMegr::DatumSzoveg(DateTimeToQDate(Date())));
        F(Alvmeg, "hataridod")->SetAsString(AlvMegr::DatumSzoveg(DateTimeToQDate(Date())));
    }
    Alvmeg->Post();
    return true;
}

// Saves the letter as a new one each time and returns its number; there is no update of an
// existing letter. The header, the rows and the order's update all lie between the start of the
// transaction and its Commit, so an exception on the way leaves before the commit.
int TAlvMegrLevel::Mentes()
{
    Naploz(L("Alv. megrendelés rekord mentés."));
    // A row still being edited is posted first, so that the field values read below are the final
    // ones.
    if (Alvmeg->State() != dsBrowse)
        Alvmeg->Post();
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, QStringLiteral("select * from alvmegr where 1=0"), true,
                                                        QStringLiteral("kod"), QStringLiteral("alvmegr_kod_seq")));
    fej->Open();
    fej->Append();
    TervixUtils::MezokMasolasa(Alvmeg, fej.get(), QStringLiteral("kod"), false);
    // An item not ticked is not printed.
    for (TField* f : fej->Fields())
        if (f->DataType() == ftBoolean && f->IsNull())
            f->SetAsBoolean(false);
    // rendeltpld takes the value of munkapld in the stored row, whatever the copied field held.
    // This repeats for every caller what the dialog does before its own save.
    F(fej.get(), "rendeltpld")->SetValue(F(Alvmeg, "munkapld")->Value());
    fej->Post();
    // The number is read after the Post because the row has its final key by then; the three row
    // tables are stored under it.
    const int kod = F(fej.get(), "kod")->AsInteger();
    Naploz(L("Altételek és árak mentése."));
    Naploz(L("Altételek."));
    SorokMentese(tAlvAl, "alval", kod);
    Naploz(L("Árak."));
    SorokMentese(TAlvAr, "alvar", kod);
    Naploz(L("Paraméterek."));
    SorokMentese(Alvparamtag, "alvparamtag", kod);
    Naploz(L("Alv. rendelés frissítése."));
    // Counts the letter on the order and writes the letter's dates, times and remark back to it.
    // An order copied by AlvrendMasolas starts at version 0, so its first saved letter raises it
    // to 1, the version UjLevel gives a new letter. A date text that cannot be read clears the
    // order's date.
    tr.Connection()->ExecSQL(
        QStringLiteral("update alvrend set verzio = verzio + 1, atadasidod = $2, hataridod = $3, atadasido = $4,"
                       " hatarido = $5, megjegyzes = $6 where kod = $1"),
        {FRendKod, Datum(F(Alvmeg, "atadasidod")->AsString()), Datum(F(Alvmeg, "hataridod")->AsString()),
         F(Alvmeg, "atadasido")->AsString(), F(Alvmeg, "hatarido")->AsString(), F(Alvmeg, "megjegyzes")->Value()});
    tr.Commit();
    return kod;
}

namespace AlvMegr {

// Copies an order as a new one. An empty Taska and a negative Partner or Nev mean "as in the
// source"; a zero is written. A missing source is reported in a message and gives false, and UjKod
// is then left untouched.
bool AlvrendMasolas(int Forras, int Partner, int Nev, const QString& Taska, int& UjKod)
{
    std::unique_ptr<TTervixQuery> f(CreateTervixQuery(nullptr, QStringLiteral("select * from alvrend where kod=:kod")));
    f->ParamByName(QStringLiteral("kod"))->SetAsInteger(Forras);
    f->Open();
    if (f->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A rendelés nem található!"));
        return false;
    }
    std::unique_ptr<TTervixQuery> u(CreateTervixQuery(nullptr, QStringLiteral("select * from alvrend where 1=0"), true,
                                                      QStringLiteral("kod"), QStringLiteral("alvrend_kod_seq")));
    u->Open();
    u->Append();
    TervixUtils::MezokMasolasa(f.get(), u.get(), QStringLiteral("kod"), false);
    if (!Taska.isEmpty())
        F(u.get(), "taska")->SetAsString(Taska);
    if (Partner >= 0)
        F(u.get(), "partner")->SetAsInteger(Partner);
    if (Nev >= 0)
        F(u.get(), "nev")->SetAsInteger(Nev);
    // The copy starts as a new order: state 0 is AllapotUj, and no letter has been counted yet.
    // The token is cleared because it identifies the source order on the print-shop network and
    // must not be shared.
    F(u.get(), "verzio")->SetAsInteger(0);
    F(u.get(), "allapot")->SetAsInteger(0);
    F(u.get(), "alvrend_token")->Clear();
    u->Post();
    UjKod = F(u.get(), "kod")->AsInteger();
    return true;
}

// The placeholder is found in upper or lower case, and each occurrence is replaced. The template
// itself is not changed, as the work is done on a copy.
QString VegeSzoveg(const QString& Sablon, const QString& Taskaszam)
{
    QString s = Sablon;
    return s.replace(QStringLiteral("<TASKASZAM>"), Taskaszam, Qt::CaseInsensitive);
}

// Gives a date in the letter's form, 3 May 2024 as "2024.05.03.", and an empty text for a null or
// invalid value.
QString DatumSzoveg(const QVariant& Datum)
{
    const QDate d = Datum.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd.")) : QString();
}

}  // namespace AlvMegr

// ---------------------------------------------------------------- the editor

namespace {

// Number of the letter last saved by the dialog in this run of the program, 0 before the first. A
// cancelled dialog does not reset it, so it belongs to the latest editing only when that returned
// 1 or 2.
int GUtolsoLevel = 0;

// Returns 0 when the dialog was left without saving, 1 when the letter was saved and 2 when it was
// saved with the request to produce it. Level has to be filled before the call.
int UrlapSzerkesztes(TAlvMegrForm* f)
{
    f->Megjelenites();
    f->ShowModal();
    if (f->FEredmeny == 0)
        TervixNaplo::Naploz(L("Alv. megrendelés dialógus bezárása."));
    return f->FEredmeny;
}

}  // namespace

// The level and its data sources come first, since the widgets made by setupUi are bound to them
// further down. The buttons are wired here as well, and no letter data is read yet; that is left
// to Megjelenites.
TAlvMegrForm::TAlvMegrForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Level = new TAlvMegrLevel(this);
    Nev = CreateTervixQuery(this, L("select kod, nev, email, tel from nev where partner=:partner order by nev"));
    const auto forras = [this](TDataSet* d, const char* Nev) {
        auto* r = new TDataSource(this);
        r->setObjectName(L(Nev));
        r->SetDataSet(d);
        return r;
    };
    dsAlvmeg = forras(Level->Alvmeg, "dsAlvmeg");
    dsAlval = forras(Level->tAlvAl, "dsAlval");
    dsAlvar = forras(Level->TAlvAr, "dsAlvar");
    dsAlvparamtag = forras(Level->Alvparamtag, "dsAlvparamtag");
    dsNev = forras(Nev, "dsNev");
    setupUi(this);
    frmMegjegyzes->SetDataBinding(dsAlvmeg, L("megjegyzes"));
    // A cost line gives the operation its quantities, unit and price.
    Muvelet = new TAlvMuveletMezo(this, edMuvelet, muveletSor, [this](TDataSet* k) {
        TDataSet* m = Level->Alvmeg;
        if (m->State() == dsBrowse)
            m->Edit();
        const QString me = k->FieldByName(L("me"))->AsString();
        m->FieldByName(L("muvelet"))->SetAsString(k->FieldByName(L("nev"))->AsString());
        for (const char* n : {"atadottpld", "rendeltpld", "munkapld"})
            m->FieldByName(L(n))->SetValue(k->FieldByName(L("mennyiseg"))->Value());
        for (const char* n : {"atadottegyseg", "rendeltegyseg", "pluszegyseg"})
            m->FieldByName(L(n))->SetAsString(me);
        m->FieldByName(L("ft"))->SetAsString(L("Ft/") + me);
        m->FieldByName(L("ar"))->SetValue(k->FieldByName(L("ar"))->Value());
    });
    // The button asks for the job bag at the time it is used, since the level is still empty while
    // the form is being built.
    TervixTaskaBtn1->onGetTaskaszam = [this] { return Level->Alvmeg->FieldByName(L("taska"))->AsInteger(); };
    cbCimzett->SetListSource(dsNev);
    cbCimzett->SetKeyFieldNames(L("nev"));
    cbCimzett->SetListFieldNames(L("nev"));
    cbTargy->SetItems({L("mennyiségi változás"), L("határidő változás"), L("módosítás"), L("ajánlat kérés"), QString()});
    cbAtadotta->SetItems({L("nyomott ív"), L("nyomatlan ív"), QString()});
    cbFelnem->SetItems({L("dolgozzák fel"), L("szállítsák vissza"), L("semmítsék meg"), QString()});
    cbSzallMod->SetItems({L("Önök szállítják"), L("mi szállítjuk"), L("külsős futár szállítja")});
    cbFizetesmod->SetItems({L("átutalással"), L("készpénzzel")});
    cbCsomagolas->SetItems({L("tetszőleges"), L("50/csomag"), L("100/csomag"), QString()});
    cbRaklap->SetItems({L("EUR"), L("egyutas")});
    for (auto* c : {cbLSzallmod, cbLFizmod, cbLMuvelet, cbLAtadotta, cbLAtadottpld, cbLAr, cbLMaxtobblet, cbLFelnem})
        c->setToolTip(L("Nyomtatásra kerül"));
    // The address cannot be typed over; it comes from the partner's data through PartnerAdatok, so
    // a change goes through btnPartnerClick.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edAlvceg, edAlvirszam, edAlvvaros, edAlvutca})
        e->SetReadOnly(true);
    // Read-only, because shipments are entered in the TUjAlvDiszpoForm dialog opened by
    // btnUjHelyClick.
    tvSzallitas = CreateGridView(gridSzallitas, L("tvSzallitas"), dsAlval,
                                 {{"datum", L("Dátum")}, {"ido", L("Idő")}, {"pld", L("Mennyiség"), {}, 0, true, false, L(",0.####")}, {"ceg", L("Cég")},
                                  {"isz", L("Irsz.")}, {"varos", L("Város")}, {"utca", L("Utca")},
                                  {"megjegyzes", L("Megjegyzés")}, {"kiszallitas", L("Kiszállítás")}},
                                 {.ReadOnly = true});
    tvEgyeb = CreateGridView(gridEgyeb, L("tvEgyeb"), dsAlvar,
                             {{"nev", L("Megnevezés")}, {"mennyiseg", L("Mennyiség")}, {"me", L("M.e.")},
                              {"ar", L("Ár")}});
    tvParameterek = CreateGridView(gridParameterek, L("tvParameterek"), dsAlvparamtag,
                                   {{"tipus", L("Típus")}, {"tagoldal", L("Oldal")}, {"tagmaxoldal", L("Íven")},
                                    {"tagszin1", L("Szín 1")}, {"tagszin2", L("Szín 2")}, {"tagcszin", L("Színek")},
                                    {"tagpapirnev", L("Papír")}, {"tagpapirsuly", L("g/m2")},
                                    {"tagfelulet", L("Felület")}, {"tagmegj", L("Megjegyzés")}},
                                   {.ReadOnly = true});
    // Both buttons save the letter; the first one also produces it for printing, viewing or
    // mailing.
    connect(btnLetrehoz, &QPushButton::clicked, this, [this] { BitBtn1Click(true); });
    connect(btnCsakMentes, &QPushButton::clicked, this, [this] { BitBtn1Click(false); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] {
        FEredmeny = 0;
        SetModalResult(mrCancel);
    });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    connect(btnUjHely, &QPushButton::clicked, this, [this] { btnUjHelyClick(false); });
    connect(btnHelyModosit, &QPushButton::clicked, this, [this] { btnUjHelyClick(true); });
    connect(btnHelyTorles, &QPushButton::clicked, this, [this] {
        if (!Level->tAlvAl->IsEmpty() && frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
            Level->tAlvAl->Delete();
    });
    // A new extra item is posted at once with quantity 1, and its name, unit and price are left to
    // be filled in.
    connect(btnUjSor, &QPushButton::clicked, this, [this] {
        Level->TAlvAr->Append();
        Level->TAlvAr->FieldByName(L("mennyiseg"))->SetAsInteger(1);
        Level->TAlvAr->Post();
    });
    connect(btnSorTorles, &QPushButton::clicked, this, [this] { TervixUtils::SorTorlesKerdessel(Level->TAlvAr); });
    connect(btnParamTorles, &QPushButton::clicked, this,
            [this] { TervixUtils::SorTorlesKerdessel(Level->Alvparamtag); });
    connect(btnParameterek, &QPushButton::clicked, this, [this] { btnParameterekClick(); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    // A contact chosen by name gives its e-mail and, when filled, its phone.
    cbCimzett->OnClick = [this](QObject*) {
        TDataSet* m = Level->Alvmeg;
        if (Nev->IsEmpty() || m->State() == dsBrowse)
            return;
        m->FieldByName(L("email"))->SetAsString(Nev->FieldByName(L("email"))->AsString());
        if (!Nev->FieldByName(L("tel"))->AsString().isEmpty())
            m->FieldByName(L("alvfax"))->SetAsString(Nev->FieldByName(L("tel"))->AsString());
    };
    connect(btnKezdoVege, &QPushButton::clicked, this, [this] { btnKezdoVegeClick(); });
    connect(btnUtasitasok, &QPushButton::clicked, this, [this] { btnUtasitasokClick(); });
    // Prints the calculation sheet of the job bag's first job.
    connect(btnKalklap, &QPushButton::clicked, this, [this] {
        RKalkLap::KalkulaciosLapNyomtatas(
            TervixCommonTools::TaskaElsoMunka(Level->Alvmeg->FieldByName(L("taska"))->AsInteger()), true);
    });
    SetPosition(poScreenCenter);
}

TAlvMegrForm::~TAlvMegrForm() = default;

// Brings the parts that depend on the letter in line with the filled level: the cost lines of the
// job bag's first job, the partner's contacts, the remark editor and the file list. Clearing
// FEredmeny here makes any way of closing without a save count as cancelled.
void TAlvMegrForm::Megjelenites()
{
    TervixNaplo::Naploz(L("Dialógus megjelenítés kezdete."));
    Muvelet->Megnyitas(TervixCommonTools::TaskaElsoMunka(Level->Alvmeg->FieldByName(L("taska"))->AsInteger()));
    TervixQuery::ReopenByParam(Nev, L("partner"), Level->Alvmeg->FieldByName(L("partner"))->AsInteger(), true);
    frmMegjegyzes->LoadFromField();
    RefreshFajlokLista();
    FEredmeny = 0;
    TervixNaplo::Naploz(L("Eljárás vége."));
}

// Changes the letter's partner. Refusing the choice changes nothing. Otherwise the contact list is
// reopened for the new partner and its first contact by name becomes the addressee.
void TAlvMegrForm::btnPartnerClick()
{
    TDataSet* m = Level->Alvmeg;
    int kod = m->FieldByName(L("partner"))->AsInteger();
    if (!Partner::PartnerValasztoMegnyitas(kod, this))
        return;
    if (m->State() == dsBrowse)
        m->Edit();
    Level->PartnerValtas(kod);
    TervixQuery::ReopenByParam(Nev, L("partner"), kod, true);
    if (!Nev->IsEmpty()) {
        m->FieldByName(L("alvugyintezo"))->SetAsString(Nev->FieldByName(L("nev"))->AsString());
        m->FieldByName(L("email"))->SetAsString(Nev->FieldByName(L("email"))->AsString());
        // Runs after PartnerValtas, so the contact's own phone replaces the company's; without one
        // the company's phone stays.
        if (!Nev->FieldByName(L("tel"))->AsString().isEmpty())
            m->FieldByName(L("alvfax"))->SetAsString(Nev->FieldByName(L("tel"))->AsString());
    }
}

// Offers the files that may be attached and ticks those the letter already names. The union drops
// duplicates, so a drawing used by several parts is offered once. The mellekletek field holds the
// names separated by carriage returns.
void TAlvMegrForm::RefreshFajlokLista()
{
    TervixNaplo::Naploz(L("Fájl lista frissítése."));
    clbFajlok->Clear();
    const QStringList csatolt =
        Level->Alvmeg->FieldByName(L("mellekletek"))->AsString().split(u'\r', Qt::SkipEmptyParts);
    // The job bag's files and the drawings of the dies its parts use.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select file from fileok where taska = :taska"
                   " union select fajlok.file from fajlok"
                   " inner join tagstanc on tagstanc.szerszam = fajlok.kod"
                   " inner join tag on tag.kod = tagstanc.tag"
                   " inner join munka on munka.kod = tag.munka"
                   " where fajlok.tipus = 'STN' and munka.taska = :taska and fajlok.file > ''"
                   " order by 1")));
    q->ParamByName(L("taska"))->SetAsInteger(Level->Alvmeg->FieldByName(L("taska"))->AsInteger());
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString f = q->Fields()[0]->AsString();
        clbFajlok->AddItem(f, 0, csatolt.contains(f));
    }
}

// Rebuilds the attachment field from the ticked names, so with nothing ticked it becomes empty.
// The row is left in edit state, which BitBtn1Click needs for its next assignment.
void TAlvMegrForm::SaveFajlokLista()
{
    TervixNaplo::Naploz(L("Mellékletek mentése."));
    QStringList t;
    for (int i = 0; i < clbFajlok->Count(); ++i)
        if (clbFajlok->Checked(i))
            t << clbFajlok->ItemText(i);
    TDataSet* m = Level->Alvmeg;
    if (m->State() == dsBrowse)
        m->Edit();
    m->FieldByName(L("mellekletek"))->SetAsString(t.join(u'\r').trimmed());
}

// Saves the letter and, with Letrehoz, produces it. If saving raises an exception, the result and
// the modal result are not set, so the dialog does not report success. An empty letter text skips
// the output, but the dialog still closes with result 2.
void TAlvMegrForm::BitBtn1Click(bool Letrehoz)
{
    TervixNaplo::Naploz(L("Alv. megrendelés mentés kezdete."));
    TDataSet* m = Level->Alvmeg;
    // Must come first: it writes the attachments into the row and makes sure the row is editable
    // for the assignment and the Post that follow.
    SaveFajlokLista();
    m->FieldByName(L("rendeltpld"))->SetValue(m->FieldByName(L("munkapld"))->Value());
    m->Post();
    const int kod = Level->Mentes();
    GUtolsoLevel = kod;
    FEredmeny = 1;
    if (Letrehoz) {
        FEredmeny = 2;
        TervixNaplo::Naploz(L("HTML report létrehozása."));
        const QString html = UjAlvDiszpo::AlvMegrendeles_LevelSzoveg(kod, true);
        if (!html.isEmpty()) {
            const TNyomdaProfil p = TNyomdaProfil::Aktualis();
            // The print shop's profile decides how the letter leaves: direct printing for 1 and
            // 111, viewing for 237, the mail editor for the others.
            if (p.KodIn({1, 111})) {
                HtmlEditor::HTMLNyomtatas(html);
            } else if (p.KodIn({237})) {
                HtmlEditor::HTMLMegtekintes(html, QString());
            } else {
                TervixNaplo::Naploz(L("Levél küldés."));
                // The mail is opened for the order, not the letter, and is addressed to the
                // contact in the row. Attachment names are separated by carriage returns in the
                // field but are handed over separated by line feeds.
                TervixEmail::EmailSzerkesztoMegnyitasa(
                    html, L("ALV"), Level->RendKod(), m->FieldByName(L("partner"))->AsInteger(), false,
                    AlvMegr::LevelTargy(m, m->FieldByName(L("taska"))->AsInteger()),
                    TervixUtils::EmailCimFormazas(m->FieldByName(L("alvugyintezo"))->AsString(),
                                                  m->FieldByName(L("email"))->AsString(), L("TO:")),
                    m->FieldByName(L("mellekletek"))->AsString().replace(u'\r', u'\n'));
            }
            TervixNaplo::Naploz(L("HTML report kész."));
        }
    }
    TervixNaplo::Naploz(L("Alv. megrendelés mentés vége."));
    SetModalResult(mrOk);
}

// Edits the opening and closing texts, with the administrator's texts handed over beside them. On
// refusal just these two fields get their old values back; cancelling the whole row would also
// lose the other changes made in the dialog.
void TAlvMegrForm::btnKezdoVegeClick()
{
    TDataSet* m = Level->Alvmeg;
    const QVariant fej = m->FieldByName(L("fej"))->Value(), vege = m->FieldByName(L("vege"))->Value();
    if (m->State() == dsBrowse)
        m->Edit();
    if (!Level2HTML::Level2HTMLMegnyitas(m, GyekDataModule::AdmParam.alvstart, GyekDataModule::AdmParam.alvend)) {
        m->FieldByName(L("fej"))->SetValue(fej);
        m->FieldByName(L("vege"))->SetValue(vege);
    }
}

// Appends the job bag's work instructions to the remark: preparation, printing, binding and
// subcontractor. Each memo is turned from RTF into plain text and then into HTML, and blank ones
// are skipped with their label. Each use appends again. Print shop 325 does not have this
// function.
void TAlvMegrForm::btnUtasitasokClick()
{
    if (TervixCommonTools::IsNyomda(325))
        return;
    TDataSet* m = Level->Alvmeg;
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, L("select elomemo, nyommemo, kotmemo, alvmemo from taska where szam=:szam")));
    t->ParamByName(L("szam"))->SetAsInteger(m->FieldByName(L("taska"))->AsInteger());
    t->Open();
    if (t->IsEmpty())
        return;
    QString s = L("\r<BR><P>\r");
    const std::pair<const char*, QString> memok[] = {{"elomemo", L("Előkészítés: ")},
                                                     {"nyommemo", L("Nyomás: ")},
                                                     {"kotmemo", L("\r") + TervixCommonTools::KoteszetFelirat + L(": ")},
                                                     {"alvmemo", L("Alvállalkozó: ")}};
    for (const auto& [mezo, cimke] : memok) {
        QString szoveg;
        // Without the GUI data module nothing is converted, so the text stays empty and the memo
        // is skipped.
        if (GuiAdatmodul)
            GuiAdatmodul->RTFSzovegge(t->FieldByName(L(mezo))->AsString(), false, szoveg);
        if (szoveg.trimmed().isEmpty())
            continue;
        QString html;
        TervixUtils::SzovegHTMLbe(szoveg, true, QString(), html);
        s += L("<BR>") + cimke + html + L("<BR>");
    }
    s += L("\r</P>\r");
    if (m->State() == dsBrowse)
        m->Edit();
    // The text is added to the field, not to the editor, so the editor has to be reloaded from the
    // field afterwards to show it.
    m->FieldByName(L("megjegyzes"))->SetAsString(m->FieldByName(L("megjegyzes"))->AsString() + s);
    frmMegjegyzes->LoadFromField();
}

// Shows the letter from the memory datasets, so it can be viewed before it has a number. The Post
// puts the entered values into the row and stays in memory; the database is written by Mentes.
void TAlvMegrForm::btnMegnezClick()
{
    TDataSet* m = Level->Alvmeg;
    if (m->State() == dsBrowse)
        m->Edit();
    m->FieldByName(L("rendeltpld"))->SetValue(m->FieldByName(L("munkapld"))->Value());
    m->Post();
    UjAlvDiszpo::AlvMegrendeles_LevelMegjelenites(m, Level->tAlvAl, Level->TAlvAr, Level->Alvparamtag, true);
}

// Adds a shipment or changes the selected one. A change asked for on an empty list becomes a new
// shipment, as there is no row to edit.
void TAlvMegrForm::btnUjHelyClick(bool Modosit)
{
    TervixNaplo::Naploz(L("Új alvállalkozói diszpó létrehozás kezdete."));
    TClientDataSet* d = Level->tAlvAl;
    if (!Modosit || d->IsEmpty()) {
        d->Append();
        d->FieldByName(L("datum"))->SetAsDateTime(Date());
        d->FieldByName(L("kiszallitas"))->SetAsBoolean(false);
    } else {
        d->Edit();
    }
    std::unique_ptr<TUjAlvDiszpoForm, TFormDeleter> f(CreateForm<TUjAlvDiszpoForm>(nullptr));
    f->Source->SetDataSet(d);
    if (f->ShowModal() == mrOk) {
        TervixNaplo::Naploz(L("Rekord mentés."));
        d->Post();
    } else {
        TervixNaplo::Naploz(L("Rekord elvetés."));
        // Cancelling drops an appended row altogether and gives an edited row its former values
        // back.
        d->Cancel();
    }
    TervixNaplo::Naploz(L("Új alvállalkozói diszpó létrehozás vége."));
}

// Fills the parameter list from the first job of the job bag: one row for each part, followed by a
// row for each of its laminating materials. Existing rows are deleted after a question; answering
// no leaves them and ends the method. They are gone before the job is looked up, so a job bag
// without a job leaves the list empty.
void TAlvMegrForm::btnParameterekClick()
{
    pcAltetelek->setCurrentWidget(tsParameterek);
    TClientDataSet* p = Level->Alvparamtag;
    if (!p->IsEmpty()) {
        if (!frmTervixMsgDialog::TervixQuestion(L("Törli a felvett sorokat?")))
            return;
        p->EmptyDataSet();
    }
    TervixNaplo::Naploz(L("Munka adatok feltöltése."));
    TDataSet* m = Level->Alvmeg;
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(
        nullptr, L("select kod, meretx, merety, kottipus, pld, oldal from munka where taska=:taska order by kod limit 1")));
    munka->ParamByName(L("taska"))->SetAsInteger(m->FieldByName(L("taska"))->AsInteger());
    munka->Open();
    if (munka->IsEmpty())
        return;
    if (m->State() == dsBrowse)
        m->Edit();
    m->FieldByName(L("kivitel"))->SetAsString(munka->FieldByName(L("kottipus"))->AsString());
    m->FieldByName(L("munkameretx"))->SetValue(munka->FieldByName(L("meretx"))->Value());
    m->FieldByName(L("munkamerety"))->SetValue(munka->FieldByName(L("merety"))->Value());
    m->FieldByName(L("terjedelem"))->SetAsString(munka->FieldByName(L("oldal"))->AsString());
    // Sets the tick that belongs to the extent just filled in.
    m->FieldByName(L("lterjedelem"))->SetAsBoolean(true);
    m->Post();
    TervixNaplo::Naploz(L("Tagok beszúrása."));
    std::unique_ptr<TTervixQuery> tagok(CreateTervixQuery(nullptr, L("select * from tag where munka=:munka order by kod")));
    tagok->ParamByName(L("munka"))->SetAsInteger(munka->FieldByName(L("kod"))->AsInteger());
    tagok->Open();
    for (; !tagok->Eof(); tagok->Next()) {
        TDataSet* t = tagok.get();
        const auto v = [t](const char* n) { return t->FieldByName(L(n))->Value(); };
        p->Append();
        // Each part field goes into the letter field with the prefix "tag", such as szin1 into
        // tagszin1. A field missing on either side is passed over, so the two tables need not
        // match completely.
        for (const char* n : {"meretx", "merety", "vagottx", "vagotty", "papirsuly", "szin1", "szin2", "oldal",
                              "maxoldal", "db", "fixpld", "cszin", "volumen", "felulet", "meretz"})
            if (TField* c = p->FindField(L("tag") + L(n)); c && t->FindField(L(n)))
                c->SetValue(v(n));
        // The paper name meant for letters takes precedence; when that column is missing or empty,
        // the ordinary paper name is used.
        const QString levelen = t->FindField(L("papirlevelen")) ? t->FieldByName(L("papirlevelen"))->AsString() : QString();
        p->FieldByName(L("tagpapirnev"))->SetAsString(levelen.isEmpty() ? t->FieldByName(L("papirnev"))->AsString()
                                                                         : levelen);
        p->FieldByName(L("tagtipus"))->SetValue(v("tipus"));
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(t, tipus);
        p->FieldByName(L("tipus"))->SetAsString(tipus);
        p->Post();
        std::unique_ptr<TTervixQuery> kasir(
            CreateTervixQuery(nullptr, L("select * from flxkasiranyag where tag=:tag order by kod")));
        kasir->ParamByName(L("tag"))->SetAsInteger(t->FieldByName(L("kod"))->AsInteger());
        kasir->Open();
        // The material's row has an empty type, so it reads as a continuation of the part above
        // it. The name carries the measures: PET with volumen 12 and suly 17 gives "PET 12 µm 17
        // g/m2". The thickness is left out when it is not above zero.
        for (; !kasir->Eof(); kasir->Next()) {
            QString nev = kasir->FieldByName(L("nev"))->AsString();
            if (TField* vol = kasir->FindField(L("volumen")); vol && vol->AsFloat() > 0)
                nev += L(" ") + vol->AsString() + L(" µm");
            if (TField* suly = kasir->FindField(L("suly")))
                nev += L(" ") + suly->AsString() + L(" g/m2");
            p->Append();
            p->FieldByName(L("tipus"))->SetAsString(QString());
            p->FieldByName(L("tagpapirnev"))->SetAsString(nev);
            p->Post();
        }
    }
    TervixNaplo::Naploz(L("Munka adatok betöltve."));
}

namespace AlvMegr {

// The level is filled before the dialog opens, so the exception for a missing order reaches the
// caller without a window being shown. The result is that of UrlapSzerkesztes.
int UjAlvMegrendeles(int RendKod, int Partner, int Nev, int Taska)
{
    std::unique_ptr<TAlvMegrForm, TFormDeleter> f(CreateForm<TAlvMegrForm>(nullptr));
    f->Level->UjLevel(RendKod, Partner, Nev, Taska);
    TervixNaplo::Naploz(L("Dialógus megnyitása."));
    const int r = UrlapSzerkesztes(f.get());
    TervixNaplo::Naploz(L("Sikeres: ") + QString::number(r));
    TervixNaplo::Naploz(L("Erőforrások zárása."));
    return r;
}

// A missing source letter gives 0, the same as a cancelled dialog, and no window is opened then.
int AlvMegrendelesMasolas(int Forras, int RendKod, int Partner, bool Datum, int Taska, int Verzio, int Nev)
{
    std::unique_ptr<TAlvMegrForm, TFormDeleter> f(CreateForm<TAlvMegrForm>(nullptr));
    if (!f->Level->Masolat(Forras, RendKod, Partner, Datum, Taska, Verzio, Nev))
        return 0;
    return UrlapSzerkesztes(f.get());
}

// Lets a caller find the new letter after an editing that returned 1 or 2, since those functions
// return the outcome and not the number.
int UtolsoMentettLevel() { return GUtolsoLevel; }

// Subject of the mail, for order 4711 of job bag 1234 named Naptár with a modification: "4711.
// megrendelés ( T:1234. Naptár) módosítás". An unknown job bag leaves its number and title empty.
QString LevelTargy(TDataSet* Level, int Taska)
{
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Taska);
    return Level->FieldByName(L("rendkod"))->AsString() + L(". megrendelés ( T:") + (t ? t->daTaskaszam() : QString()) +
           L(". ") + (t ? t->daCim() : QString()) + L(") ") + Level->FieldByName(L("targy"))->AsString();
}

}  // namespace AlvMegr

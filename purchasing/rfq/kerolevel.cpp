/*
 * Turns the rows of kero, kerofo and keroal into letter HTML by feeding them to a TTervixLevel
 * builder. KeroLevelHTML writes the whole letter and BlokkSorok the rows of one block; the latter
 * also serves KeroTetelHTML, so a change there shows in both outputs. Viewing and mailing both
 * take their text from KeroLevelSzoveg, which loads the stored letter or has KeroLevelTablabol
 * build it from the tables. TKerolevelForm lists the letters of a quote and passes the current
 * row's key to these functions; its query stays closed until KeroLevelekMegnyitas has set the
 * quote number.
 */
#include "purchasing/rfq/kerolevel.h"

#include "communication/letters/tervixlevel.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/htmleditor.h"

#include <QDate>
#include "platform/core/utf8.h"

namespace {

QString Esc(const QString& s) { return s.toHtmlEscaped(); }
// Longer texts may already hold HTML: what IsHTMLSzoveg recognises goes in unchanged, anything
// else is escaped, so that a plain less-than sign is shown and not read as markup.
QString HtmlVagyEsc(const QString& s) { return TervixUtils::IsHTMLSzoveg(s) ? s : Esc(s); }
using TervixRovid::S;
QString E(TDataSet* d, const char* n) { return Esc(S(d, n)); }
bool B(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsBoolean(); }
QString Szam(TDataSet* d, const char* n) { return FloatToStr(d->FieldByName(L(n))->AsFloat()); }

// The value goes to the builder as HTML, so callers have to escape plain text before they pass it.
// An empty value still gives a row with its label.
void Adat(TTervixLevel& l, const QString& cimke, const QString& html)
{
    l.AdatSorSpacerrel(cimke, html, L("adat_cimke"), L("adat"));
}

// The rows of one block from its size on (steps shared with the block of
// another letter). Parts: reopened on the block's key when a query.
void BlokkSorok(TTervixLevel& l, TDataSet* fo, TDataSet* al)
{
    // Each group of rows has its own flag field in the block. With munkameretx 210, munkamerety
    // 297 and an empty meret the value reads "210x297 mm ".
    if (B(fo, "lmeret"))
        Adat(l, L("Méret"), Szam(fo, "munkameretx") + u'x' + Szam(fo, "munkamerety") + L(" mm ") +
                                Esc(S(fo, "meret").trimmed()));
    if (B(fo, "lterjed"))
        Adat(l, L("Terjedelem"), E(fo, "terjedelem"));
    if (B(fo, "lpld"))
        Adat(l, L("Példányszám"), S(fo, "munkapld") + L(" pld ") + Esc(S(fo, "pld").trimmed()));
    if (B(fo, "lhozott"))
        Adat(l, L("Átadott anyag"), E(fo, "hozott"));
    if (B(fo, "ltag")) {
        l.CimSorSpacerrel(L("Nyomás"), L("adat_cimke"));
        const int kod = fo->FieldByName(L("kod"))->AsInteger();
        // The cast decides how the parts are narrowed to this block: a TTervixQuery must have a
        // :kod parameter and is rerun for every block, while another dataset is walked from First
        // to Eof and rows with a different kod are skipped.
        auto* q = qobject_cast<TTervixQuery*>(al);
        if (q) {
            q->Close();
            q->ParamByName(L("kod"))->SetAsInteger(kod);
            q->Open();
        }
        for (al->First(); !al->Eof(); al->Next()) {
            // The editor's parts: those of this block.
            if (!q && al->FieldByName(L("kod"))->AsInteger() != kod)
                continue;
            // The joined text has three spaces even when all four fields are empty, hence the
            // trimmed test. A part without details loses this row but still gets its paper row
            // below.
            const QString sor = S(al, "oldal") + u' ' + S(al, "szin") + u' ' + S(al, "tagfelulet") + u' ' + S(al, "egyeb");
            if (!sor.trimmed().isEmpty())
                Adat(l, S(al, "tipus"), Esc(sor));
            Adat(l, QString(), E(al, "papir"));
        }
    }
    if (B(fo, "lkoteszet"))
        Adat(l, L("Kötészet"), E(fo, "koteszet"));
    // The note has no flag; it depends on null alone, so an empty but non-null memo still adds its
    // row.
    if (!fo->FieldByName(L("memo"))->IsNull())
        l.BelsoNagySzoveg(HtmlVagyEsc(S(fo, "memo")), L("text"), 2);
}

}  // namespace

namespace Kerolevel {

void KeroLevelHTML(TTervixLevel& aLevel, TDataSet* aFej, TDataSet* aFo, bool Mentes, TDataSet* aAl)
{
    TTervixLevel& l = aLevel;
    // Datasets that are already open are used as they are. This lets the editor pass its live
    // tables, while KeroLevelTablabol hands over closed queries with just their parameters set.
    if (!aFej->Active())
        aFej->Open();
    if (!aFo->Active())
        aFo->Open();
    // The transaction covers everything from the reset of the builder to LevelVege and is
    // committed only when the letter is complete, so an exception on the way skips the commit.
    TPgTransaction tr(GlobalPgConnection.data());
    if (Mentes)
        l.ResetLevel(L("ajanlatkero"), aFej->FieldByName(L("kod"))->AsInteger());
    const TField* kelt = aFej->FieldByName(L("kelt"));
    // A head without a date gives an invalid QDate, and the year is then left out: key 57 dated in
    // 2024 reads "2024/57", undated "/57".
    const QDate keltNap = kelt->IsNull() ? QDate() : kelt->AsVariant().toDate();
    l.FejlecLogoval(L("Árajánlatkérő levél"), 0);
    l.Iktatoszam(L("Iktatószám: ") + (keltNap.isValid() ? QString::number(keltNap.year()) : QString()) + u'/' +
                 E(aFej, "kod"));
    l.Megszolitas(E(aFej, "megszolit"));
    l.NagySzoveg(HtmlVagyEsc(S(aFej, "fej")));
    l.BelsoTablaKezd(QString());
    for (aFo->First(); !aFo->Eof(); aFo->Next()) {
        if (B(aFo, "lcim")) {
            // The title joins the head's cim with the block's cim, and adds leiras only when it
            // has text, so no dangling dash is left at the end.
            QString cim = E(aFej, "cim") + L(" - ") + E(aFo, "cim");
            if (!S(aFo, "leiras").isEmpty())
                cim += L(" - ") + E(aFo, "leiras");
            l.CimSorSpacerrel(cim, L("cim"));
        }
        BlokkSorok(l, aFo, aAl);
        // These three rows close every block with a label and an empty value, whatever flags the
        // block has.
        for (const char* v : {"Ár", "Gyártási idő", "Nettó terméksúly"})
            Adat(l, L(v), QString());
        l.UresSor(2);
    }
    l.BelsoTablaVege();
    l.NagySzoveg(HtmlVagyEsc(S(aFej, "memo")));
    l.NagySzoveg(HtmlVagyEsc(S(aFej, "vege")));
    l.Udvozlet(L("Üdvözlettel,"));
    TTervixLevelAlairoRecord& a = l.AlairasAdat;
    const int userkod = aFej->FieldByName(L("userkod"))->AsInteger();
    // A null, zero or negative userkod means no user to sign for; the name and position then come
    // from the head itself.
    if (!aFej->FieldByName(L("userkod"))->IsNull() && userkod > 0) {
        l.FelhasznaloAlairas(userkod);
    } else {
        a.AlairoNev = S(aFej, "alanev");
        a.AlairoBeosztas = S(aFej, "alabeoszt");
    }
    // Both branches meet here, and the signer's data is escaped once for the two of them. Escaping
    // alanev or alabeoszt already above would escape them twice.
    for (QString* t : {&a.AlairoNev, &a.AlairoBeosztas, &a.AlairoTel, &a.AlairoTel2, &a.AlairoEmail})
        *t = Esc(*t);
    a.Kelt = Esc(TervixCommonTools::Nyomda.Varos) + L(", ") +
             (kelt->IsNull() ? QString()
                             : FormatDateTime(L("yyyy. mmmm d."), kelt->AsDateTime(), TFormatSettings::Hungarian()));
    l.Alairas();
    l.LevelVege();
    tr.Commit();
}

void KeroLevelTablabol(TTervixLevel& aLevel, int aKod)
{
    // None of the three queries is opened here: KeroLevelHTML opens the head and the blocks, and
    // BlokkSorok runs the parts query with each block's key. The :kod of the first two is the
    // letter's key, that of the third a block's.
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, L("select * from kero where kod=:kod")));
    std::unique_ptr<TTervixQuery> fo(CreateTervixQuery(nullptr, L("select *from kerofo where level=:kod order by kod")));
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(nullptr, L("select * from keroal where kod=:kod order by id")));
    fej->ParamByName(L("kod"))->SetAsInteger(aKod);
    fo->ParamByName(L("kod"))->SetAsInteger(aKod);
    KeroLevelHTML(aLevel, fej.get(), fo.get(), true, al.get());
}

void KeroLevelMemoriabol(TTervixLevel& aLevel, TDataSet* aLevelRekord, TDataSet* aLevelfo, TDataSet* aLevelal)
{
    KeroLevelHTML(aLevel, aLevelRekord, aLevelfo, false, aLevelal);
}

void KeroTetelHTML(TTervixLevel& aLevel, int aKerofoKod)
{
    // The key here is that of a block, not of a letter. Only the rows of BlokkSorok are written,
    // without title or price rows; an unknown key leaves the table empty.
    std::unique_ptr<TTervixQuery> fo(CreateTervixQuery(nullptr, L("select *from kerofo where kod=:kod order by kod")));
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(nullptr, L("select * from keroal where kod=:kod order by id")));
    fo->ParamByName(L("kod"))->SetAsInteger(aKerofoKod);
    fo->Open();
    aLevel.SimaBelsoTablaKezd(QString());
    for (fo->First(); !fo->Eof(); fo->Next())
        BlokkSorok(aLevel, fo.get(), al.get());
    aLevel.BelsoTablaVege();
}

QString KeroLevelSzoveg(int aKod)
{
    TTervixLevel l;
    // A stored letter is returned as it was stored, without reading kero again. The first call for
    // a letter not yet stored therefore also writes, even when it comes from a mere viewing.
    if (!l.LevelBetoltes(L("ajanlatkero"), aKod))
        KeroLevelTablabol(l, aKod);
    return l.Text();
}

void KeroLevelMegtekintes(int aKod) { HtmlEditor::HTMLMegtekintes(KeroLevelSzoveg(aKod), QString()); }

bool KeroLevelEmailKuldes(int aKod, const QString& aNev, const QString& aEmail, int aPartner, const QString& aTargy)
{
    // "ARK" with the letter's key is the same pair by which btnKimenoEmailListaClick looks up the
    // outgoing mails, so the two have to change together.
    return TervixEmail::EmailSzerkesztoMegnyitasa(KeroLevelSzoveg(aKod), L("ARK"), aKod, aPartner, true, aTargy,
                                                  TervixUtils::EmailCimFormazas(aNev, aEmail, L("TO:")), QString());
}

void KeroLevelekMegnyitas(int aAjanlat)
{
    std::unique_ptr<TKerolevelForm> f(CreateForm<TKerolevelForm>(nullptr));
    f->Levelek->ParamByName(L("ajanlat"))->SetAsInteger(aAjanlat);
    f->Levelek->Open();
    f->ShowModal();
}

}  // namespace Kerolevel

TKerolevelForm::TKerolevelForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The inner select gives null when no tvxcon row matches, and coalesce turns that into false,
    // so the column always holds true or false.
    Levelek = CreateTervixQuery(this, L("select kero.*, coalesce((select true from tvxcon where muvelet=200 and "
                                        "adat=kero.kod limit 1), false) as tvxcon from kero where ajanlat=:ajanlat "
                                        "order by kod"));
    dsLevelek = new TDataSource(this);
    dsLevelek->SetDataSet(Levelek);
    // The grid view can be created only after setupUi, which makes the Grid widget it is placed
    // in.
    setupUi(this);
    const TGridColumns tvLevelekOszlopok = {
        {"kod", "Szám"},
        {"cegnev", "Cég"},
        {"kelt", "Kelt"},
        {"tvxcon", "TvxCon"},
    };
    tvLevelek = CreateGridView(Grid, L("tvLevelek"), dsLevelek, tvLevelekOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = "col_"});
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnKimenoEmailLista, &QPushButton::clicked, this, [this] { btnKimenoEmailListaClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TKerolevelForm::~TKerolevelForm() = default;

void TKerolevelForm::BitBtn2Click()
{
    if (Levelek->Active() && !Levelek->IsEmpty())
        Kerolevel::KeroLevelMegtekintes(Levelek->FBN(L("kod"))->AsInteger());
}

void TKerolevelForm::Button1Click()
{
    if (!Levelek->Active() || Levelek->IsEmpty())
        return;
    QString targy = S(Levelek, "targy");
    // A letter without its own subject gets one from its title: cim "Naptár" gives "Árajánlat
    // kérés - Naptár".
    if (targy.isEmpty())
        targy = L("Árajánlat kérés - ") + S(Levelek, "cim");
    // The name record may be missing; the mail is then addressed with an empty name and the email
    // field alone.
    const TTervixNevData* n = TervixCommonTools::GetNevData(Levelek->FBN(L("nev"))->AsInteger());
    const QString nev = n ? n->daNev() : QString();
    Kerolevel::KeroLevelEmailKuldes(Levelek->FBN(L("kod"))->AsInteger(), nev, S(Levelek, "email"),
                                    Levelek->FBN(L("partner"))->AsInteger(), targy);
}

void TKerolevelForm::btnKimenoEmailListaClick()
{
    if (Levelek->Active() && !Levelek->IsEmpty())
        KimenoEmailek::KimenoEmailekMutatasa(L("ARK"), Levelek->FBN(L("kod"))->AsInteger());
}

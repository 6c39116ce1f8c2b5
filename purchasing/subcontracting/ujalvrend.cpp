/*
 * Makes or edits one row of alvrend, the subcontract tasks, in a modal dialog and sends an
 * automatic message once the row is saved. AlvrendSzerkesztes finds the row by its code or appends
 * one, fills it from the job bag, a received quote and the partner picker, and only then shows the
 * window. The window's closing buttons merely set the modal result; the function posts or cancels
 * by it. The form's handlers write into the same Alvrend data set that the description editor is
 * bound to, and switch it to edit first when it is browsing. The description field megjegyzes
 * holds HTML, so database text added by the buttons is escaped.
 */
#include "purchasing/subcontracting/ujalvrend.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/alvmuvelet.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/framedbhtmleditor.h"
#include "ui/guidatamodule.h"
#include "ui/tervixtaskabtn.h"

#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"
#include "framework/tervixrovid.h"

namespace {

using TervixRovid::F;

// Opens a query with a single named parameter. The caller owns the result, and it must stay alive
// while its fields are read.
std::unique_ptr<TTervixQuery> AlvLekerdezes(const QString& Sql, const char* Param, const QVariant& Ertek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QString::fromLatin1(Param))->SetValue(Ertek);
    q->Open();
    return q;
}

QString PartnerNev(int Partner)
{
    // Codes of 0 and below mean that no partner is chosen; they are not looked up and give an
    // empty name.
    TTervixPartnerData* p = Partner > 0 ? TervixCommonTools::GetPartnerData(Partner) : nullptr;
    return p ? p->daCegnev() : QString();
}

// The task from a received quote: subcontractor, title, quantity, price
// and the request's text.
void AjanlatbolKitoltes(TDataSet* A, int Ajanlat)
{
    // Left joins keep the quote row even when kerofo or kero has no match. Title, quantity and
    // memo are then empty while partner, price and number still arrive.
    auto q = AlvLekerdezes(L("select ajanlatok.*, kerofo.munkapld, kerofo.cim as alcim, kero.cim as focim, kerofo.memo,"
                          " kerofo.kod as kerofokod from ajanlatok left join kerofo on kerofo.munkaszam=ajanlatok.kod"
                          " left join kero on kero.kod=kerofo.level where ajanlatok.kod=:kod "),
                        "kod", Ajanlat);
    if (q->IsEmpty())
        return;
    F(A, "partner")->SetAsInteger(F(q.get(), "partner")->AsInteger());
    // The title is followed by the quote's number: focim "Doboz" with szam "A12" becomes "Doboz
    // (A12 alapján)". Without a number the title stands alone.
    QString megnevezes = F(q.get(), "focim")->AsString();
    const QString szam = F(q.get(), "szam")->AsString();
    if (!szam.isEmpty())
        megnevezes += L(" (") + szam + L(" alapján)");
    F(A, "megnevezes")->SetAsString(megnevezes);
    F(A, "igenyelt")->SetValue(F(q.get(), "munkapld")->Value());
    F(A, "ar")->SetValue(F(q.get(), "ar")->Value());
    F(A, "ajanlatszam")->SetAsString(szam);
    // An empty memo is skipped, so it does not overwrite the description of the new row.
    if (!F(q.get(), "memo")->AsString().isEmpty())
        F(A, "megjegyzes")->SetAsString(F(q.get(), "memo")->AsString());
    F(A, "ajanlatok_kod")->SetAsInteger(Ajanlat);
}

}  // namespace

namespace UjAlvrend {

// Any Kod without a stored row, -1 and -2 among them, takes the Append branch. The value -2 then
// differs twice: the order button is hidden, and the row gets the planned state instead of a
// partner and a contact.
int AlvrendSzerkesztes(int Kod, int Taska, int Ajanlat)
{
    std::unique_ptr<TUjAlvrendForm, TFormDeleter> f(CreateForm<TUjAlvrendForm>(nullptr));
    f->FTaska = Taska;
    // Without this button a planned task can only be saved with OK, so the answer 2 does not occur
    // for it.
    f->btnMegrendeles->setVisible(Kod != -2);
    TTervixQuery* a = f->Alvrend;
    TervixQuery::ReopenByParam(a, L("kod"), Kod, true);
    if (!a->IsEmpty()) {
        a->Edit();
    } else {
        a->Append();
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Taska);
        F(a, "taska")->SetAsString(t ? t->daTaskaszam() : QString());
        if (Ajanlat > 0)
            AjanlatbolKitoltes(a, Ajanlat);
        if (Kod == -2) {
            F(a, "allapot")->SetAsInteger(AlvFo::AllapotTerv);
        } else {
            // The picker's starting partner is the quote's when AjanlatbolKitoltes has set one,
            // else the one of the partner window if that exists. The picker runs in both cases,
            // because a contact is needed too.
            int partner = F(a, "partner")->AsInteger();
            if (partner <= 0 && Partner::PartnerForm())
                partner = Partner::PartnerForm()->PartnerKod;
            int nev = 0;
            // Leaving here stores nothing: the appended row has not been posted and goes away with
            // the form.
            if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, true))
                return 0;
            // The picker can be accepted without a contact. The user gets one more list for the
            // chosen partner, and giving that up ends the whole operation with 0.
            if (nev <= 0) {
                frmTervixMsgDialog::TervixShowMessage(L("A kontaktszemély megadása kötelező!"));
                if (!Nevek::KapcsolattartoValasztas(partner, nev, QString(), QString()) || nev <= 0)
                    return 0;
            }
            F(a, "partner")->SetAsInteger(partner);
            F(a, "nev")->SetAsInteger(nev);
        }
    }
    // These three steps read the row, so they come after it has been filled: the partner's name
    // and contacts, the operation lists of the job bag's first work, and the description editor's
    // text.
    f->PartnerFrissites();
    f->Muvelet->Megnyitas(TervixCommonTools::TaskaElsoMunka(Taska));
    f->frmLeiras->LoadFromField();
    const TModalResult mr = f->ShowModal();
    int eredmeny = 0;
    if (mr == mrOk || mr == mrYes) {
        a->Post();
        // Both saving buttons post the row and send the message; 1 and 2 only tell the caller
        // which of them was pressed.
        eredmeny = mr == mrOk ? 1 : 2;
    } else {
        a->Cancel();
    }
    if (eredmeny > 0)
        SendAutoUzenetujAlvrend(FeladatLeiras(a, PartnerNev(F(a, "partner")->AsInteger())), Taska);
    return eredmeny;
}

// Code 12 named "Fóliázás" for partner "Minta" gives "Partner: Minta", a carriage return and
// "Feladat: 12. Fóliázás". Breaks are single carriage returns because SendAutoUzenetujAlvrend
// turns exactly these into HTML breaks.
QString FeladatLeiras(TDataSet* Alvrend, const QString& PartnerNev)
{
    QString s = (L("Partner: ") + PartnerNev + L("\r") + L("Feladat: ") + F(Alvrend, "kod")->AsString() + L(". ") +
                 F(Alvrend, "megnevezes")->AsString())
                    .trimmed();
    const QString leiras = F(Alvrend, "megjegyzes")->AsString();
    // The description and the internal note each form a block set off by an empty line; an empty
    // field adds no block and no label.
    if (!leiras.isEmpty())
        s = (s + L("\r\r") + leiras).trimmed();
    if (!F(Alvrend, "belso")->AsString().isEmpty())
        s = (s + L("\r\r") + L("Belső: ") + F(Alvrend, "belso")->AsString()).trimmed();
    return s;
}

void SendAutoUzenetujAlvrend(const QString& Leiras, int Taska)
{
    TervixCommonTools::TAutoUzenetRekord r;
    // The record is filled from the job bag first, since the message text below uses its TaskaCim.
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, Taska);
    r.Esemeny = 1110;
    r.Feltetel = 0;
    r.Relacio = L("=");
    r.Uzenetszoveg = L("Új alvállalkozói feladat: ") + r.TaskaCim + L("\r\r") + Leiras;
    // The HTML form of the message takes the texts escaped; the plain form
    // keeps them as they are.
    TervixCommonTools::TAutoUzenetRekord h = r;
    h.TaskaCim = r.TaskaCim.toHtmlEscaped();
    // Escaping comes before the replacement. In the other order the inserted break tags would be
    // escaped too and appear as text.
    h.Uzenetszoveg = r.Uzenetszoveg.toHtmlEscaped().replace(L("\r"), L("<BR>"));
    const QString html = TervixCommonTools::AutoUzenetHTML(h);
    // The last argument is false when no HTML could be made, so the call can tell that only the
    // plain record is usable.
    GuiDatamodule::AutoUzenetKuldesHTMLlel(r, html, !html.isEmpty());
}

}  // namespace UjAlvrend

TUjAlvrendForm::TUjAlvrendForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The writable query names its key and the sequence behind it; Nev below is only a lookup for
    // the contact combo.
    Alvrend = CreateTervixQuery(this, L("select * from alvrend where kod=:kod"), true, L("kod"), L("alvrend_kod_seq"));
    Alvrend->setObjectName(L("Alvrend"));
    Nev = CreateTervixQuery(this, L("select * from nev where partner=:partner order by nev"));
    Nev->setObjectName(L("Nev"));
    dsAlvrend = new TDataSource(this);
    dsAlvrend->setObjectName(L("dsAlvrend"));
    dsAlvrend->SetDataSet(Alvrend);
    dsNev = new TDataSource(this);
    dsNev->SetDataSet(Nev);
    setupUi(this);
    frmLeiras->Tablanev = L("Alvmeg");
    frmLeiras->SetDataBinding(dsAlvrend, L("megjegyzes"));
    // A cost line gives the task its name, quantities and price.
    Muvelet = new TAlvMuveletMezo(this, edMegnevezes, megnevezesSor, [this](TDataSet* k) {
        // Only a browsing row needs Edit. A new task is already in insert state and takes the
        // values directly.
        if (Alvrend->State() == dsBrowse)
            Alvrend->Edit();
        F(Alvrend, "megnevezes")->SetAsString(F(k, "nev")->AsString());
        // Handed over and requested quantity both start from the cost line's quantity; the user
        // can change either afterwards.
        F(Alvrend, "atadott")->SetValue(F(k, "mennyiseg")->Value());
        F(Alvrend, "igenyelt")->SetValue(F(k, "mennyiseg")->Value());
        F(Alvrend, "ar")->SetValue(F(k, "ar")->Value());
    });
    // The job bag is read at the time of asking, because FTaska is set only after the constructor
    // has finished.
    TervixTaskaBtn1->onGetTaskaszam = [this] { return FTaska; };
    cbNev->SetListSource(dsNev);
    cbNev->SetKeyFieldNames(L("kod"));
    cbNev->SetListFieldNames(L("nev"));
    // The empty last entry lets the user leave the unit blank.
    const QStringList egysegek{L("ív"), L("db"), L("garn."), QString()};
    cbAtadottme->SetItems(egysegek);
    cbIgenyeltme->SetItems(egysegek);
    cbFt->SetItems({L("Ft/db"), L("Ft"), L("Ft/ív"), L("Ft/tömb"), L("Ft/garn.")});
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegrendeles, &QPushButton::clicked, this, [this] { SetModalResult(mrYes); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    connect(btnParameterek, &QPushButton::clicked, this, [this] { btnParameterekClick(); });
    connect(btnUtasitasok, &QPushButton::clicked, this, [this] { btnUtasitasokClick(); });
    SetPosition(poScreenCenter);
}

TUjAlvrendForm::~TUjAlvrendForm() = default;

// To be called after each change of the partner field, otherwise the contact combo goes on listing
// the former partner's people.
void TUjAlvrendForm::PartnerFrissites()
{
    const int partner = F(Alvrend, "partner")->AsInteger();
    edPartner->setText(PartnerNev(partner));
    TervixQuery::ReopenByParam(Nev, L("partner"), partner, true);
}

void TUjAlvrendForm::btnPartnerClick()
{
    if (F(Alvrend, "allapot")->AsInteger() >= AlvFo::AllapotMegrendelve) {
        frmTervixMsgDialog::TervixShowMessage(
            L("A feladathoz alvállalkozói megrendelések kapcsolódhatnak, így a partner már nem módosítható!"));
        return;
    }
    // The contact starts from 0 as the old one belongs to the old partner. A dismissed picker
    // leaves both fields untouched.
    int partner = F(Alvrend, "partner")->AsInteger(), nev = 0;
    if (Partner::PartnerKapcsolattartoValasztas(partner, nev, false)) {
        if (Alvrend->State() == dsBrowse)
            Alvrend->Edit();
        F(Alvrend, "partner")->SetAsInteger(partner);
        F(Alvrend, "nev")->SetAsInteger(nev);
    }
    PartnerFrissites();
}

// Builds one HTML paragraph from the lowest-coded work of the job bag, with a line for each of its
// parts. A job bag without work leaves the description and the edit state alone.
void TUjAlvrendForm::btnParameterekClick()
{
    auto munka = AlvLekerdezes(L("select kod, meretx, merety, kottipus, pld, oldal from munka where taska=:taska"
                              " order by kod limit 1"),
                            "taska", FTaska);
    if (munka->IsEmpty())
        return;
    // The description is HTML, so field values pass through this escaping before they are joined
    // to the tags.
    const auto s = [](TDataSet* d, const char* n) { return F(d, n)->AsString().toHtmlEscaped(); };
    QString t = L("\r<P>\r");
    t += (L("<BR>") + TervixCommonTools::TerjedelemFelirat + L(": ") + s(munka.get(), "oldal") + L(" oldal") +
          L("<BR>") + L("Méret: ") + s(munka.get(), "meretx") + L("x") + s(munka.get(), "merety") + L(" ") +
          TervixCommonTools::MeretEgyseg + L(" ") + L("<BR>") + L("Példányszám: ") + s(munka.get(), "pld") +
          L(" pld, ") + L("<BR>") + TervixCommonTools::KoteszetFelirat + L(": ") + s(munka.get(), "kottipus"))
             .trimmed();
    auto tagok = AlvLekerdezes(L("select tipus, megj, oldal, szin1, szin2, papirnev, papirsuly, papirlevelen from tag"
                              " where munka=:munka order by tag.kod"),
                            "munka", F(munka.get(), "kod")->AsInteger());
    for (; !tagok->Eof(); tagok->Next()) {
        TDataSet* g = tagok.get();
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(g, tipus);
        // The paper name meant for letters takes precedence; the stock name stands in when it is
        // empty.
        const QString papir = F(g, "papirlevelen")->AsString().isEmpty() ? s(g, "papirnev") : s(g, "papirlevelen");
        // A part reads for example "Borító 4 old 4+0 szín Karton 300 g/m2", the colours being
        // szin1 and szin2.
        t += (L("<BR>") + tipus.toHtmlEscaped() + L(" ") + s(g, "oldal") + L(" old ") + s(g, "szin1") + L("+") +
              s(g, "szin2") + L(" szín ") + papir + L(" ") + s(g, "papirsuly") + L(" g/m2") + L("<BR>"))
                 .trimmed();
    }
    t += L("\r</P>\r");
    if (Alvrend->State() == dsBrowse)
        Alvrend->Edit();
    F(Alvrend, "megjegyzes")->SetAsString(F(Alvrend, "megjegyzes")->AsString() + t);
}

void TUjAlvrendForm::btnUtasitasokClick()
{
    if (TervixCommonTools::IsNyomda(325))
        return;
    auto t = AlvLekerdezes(L("select elomemo, nyommemo, kotmemo, alvmemo from taska where szam=:szam"), "szam", FTaska);
    if (t->IsEmpty())
        return;
    QString s = L("\r<BR><P>\r");
    const std::pair<const char*, QString> memok[] = {{"elomemo", L("Előkészítés: ")},
                                                     {"nyommemo", L("Nyomás: ")},
                                                     {"kotmemo", L("\rKötészet: ")},
                                                     {"alvmemo", L("Alvállalkozó: ")}};
    // Each memo is converted from RTF first and tested afterwards, since an RTF text without
    // visible words is not an empty string. A memo that comes out blank gets no label.
    for (const auto& [mezo, cimke] : memok) {
        QString szoveg;
        if (GuiAdatmodul)
            GuiAdatmodul->RTFSzovegge(F(t.get(), mezo)->AsString(), false, szoveg);
        szoveg = szoveg.trimmed();
        if (szoveg.isEmpty())
            continue;
        s += L("<BR>") + cimke + szoveg.toHtmlEscaped() + L("<BR>");
    }
    s += L("\r</P>\r");
    if (Alvrend->State() == dsBrowse)
        Alvrend->Edit();
    F(Alvrend, "megjegyzes")->SetAsString(F(Alvrend, "megjegyzes")->AsString() + s);
}

/*
 * Lays out a portrait sheet with one title band for the job bag and a detail band for the cheque
 * rows. The constructor opens its own job bag query, while the cheque query comes from the caller,
 * and both are read through functions handed to the bands, so field values are fetched when a band
 * prints. The bands have to exist before the final loop that fits their texts.
 */
#include "finishedgoods/rcsekk.h"

#include "costing/editor/riportelemek.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"

#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;

namespace {

// The three fields a, b, d of the cheque, two spaces apart.
QrElemek::TKoordinatan::TSzoveg Harom(TDataSet* Csekk, const char* a, const char* b, const char* d)
{
    // The returned function keeps the bare name pointers, so callers must pass string literals.
    // Empty fields still bring their separator: "A", "" and "B" give "A" and "B" with four spaces
    // between.
    return [Csekk, a, b, d] {
        QStringList s;
        for (const char* m : {a, b, d})
            s << Csekk->FieldByName(L(m))->AsString();
        return s.join(L("  "));
    };
}

}  // namespace

TRCsekkForm::TRCsekkForm(TDataSet* ACsekk, int Taska, QObject* AOwner) : QObject(AOwner), Csekk(ACsekk)
{
    setObjectName(L("RCsekkForm"));
    // The left join keeps the job bag's row when no partner matches; only the company is then
    // null.
    qTaska = CreateTervixQuery(this, L("select taska.taskaszam, taska.cim, taska.szallitas, partner.company"
                                       " from taska left join partner on partner.code = taska.partner"
                                       " where taska.szam = :szam"));
    qTaska->ParamByName(L("szam"))->SetAsInteger(Taska);
    qTaska->Open();
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.Orientation = poPortrait;
    // Makes the detail band repeat for each row of Csekk, which is neither opened nor closed here.
    Report->SetDataSet(Csekk);
    FejlecKeszites();
    BlokkKeszites();
    // a long name or the joined lines of a field print smaller within their box
    for (TQRBand* b : {Fejlec, Blokk})
        QrElemek::Illeszkedok(b);
}

void TRCsekkForm::FejlecKeszites()
{
    Fejlec = Report->CreateBand(rbTitle, L("Fejlec"));
    Fejlec->Height = 80;
    Felirat(Fejlec, 0, 2, 110, L("Táskaszám:"), 10, true);
    Ertek(Fejlec, 112, 2, 200, RiportElemek::MezoSzoveg(qTaska, "taskaszam"), 10);
    Ertek(Fejlec, 320, 2, 398, RiportElemek::MezoSzoveg(qTaska, "company"), 10);
    Felirat(Fejlec, 0, 24, 110, L("Munka neve:"));
    Ertek(Fejlec, 112, 24, 606, RiportElemek::MezoSzoveg(qTaska, "cim"));
    Felirat(Fejlec, 0, 46, 110, L("Határidő:"));
    Ertek(Fejlec, 112, 46, 300, RiportElemek::MezoDatum(qTaska, "szallitas"));
}

void TRCsekkForm::BlokkKeszites()
{
    Blokk = Report->CreateBand(rbDetail, L("Blokk"));
    Blokk->Height = 250;
    Blokk->Frame.DrawTop = true;
    const auto c = [this](const char* m) { return RiportElemek::MezoSzoveg(Csekk, m); };
    double y = 4;
    // Places one label and value pair and moves y down by 18, so the order of the calls is the
    // printed order.
    const auto sor = [&](const char* Felirata, std::function<QString()> Szoveg) {
        Felirat(Blokk, 0, y, 300, L(Felirata));
        Ertek(Blokk, 302, y, 416, std::move(Szoveg));
        y += 18;
    };
    sor("Megnevezés:", c("cim"));
    sor("Számlatulajdonos mezőben megjelenő adatok:", Harom(Csekk, "cim1", "cim2", "cim3"));
    sor("Számlaszám:", c("szamlaszam"));
    sor("Közlemény:", Harom(Csekk, "kozlemeny1", "kozlemeny2", "kozlemeny3"));
    sor("Befizető neve, címe:", Harom(Csekk, "befiz1", "befiz2", "befiz3"));
    sor("Befizető azonosító:", c("befizazon"));
    sor("Befizetés jogcíme:", Harom(Csekk, "jogcim1", "jogcim2", "jogcim3"));
    sor("Tranzakciós kód:", c("tc"));
    sor("Output kód:", c("oc"));
    sor("Mentesítő jelzés:", c("mentesito"));
    sor("Mennyiség:", c("pld"));
    sor("Összeg:", c("osszeg"));
    sor("Azonosító:", [this] { return on_Azonosito_Print(); });
    sor("Gyártási kód:", c("gyartasikod"));
    // Replaces the starting height with the real one: 14 lines from 4 end at y = 256, so the band
    // is 262 high. A line added above is counted without further change.
    Blokk->Height = y + 6;
}

QString TRCsekkForm::on_Azonosito_Print() const
{
    // Joins the first and last number of the range: 1 and 500 print as "1 - 500".
    return Csekk->FieldByName(L("szamtol"))->AsString() + L(" - ") + Csekk->FieldByName(L("szamig"))->AsString();
}

TRCsekkForm::~TRCsekkForm() = default;

/*
 * Builds the plate and the paper state menu of a job part and carries out the chosen change. A
 * click runs from the menu item through SetLemezAllapot or SetPapirAllapot, which may ask for
 * confirmation, to the matching routine in TagPLAllapot. That routine updates the part and, only
 * if the row really changed, writes the log row and sends the message where the state asks for
 * one. The owner sets tagkod and the current states before a pop-up and learns of a change through
 * AfterSetPLAllapot. Names, colours and usability of the states come from the two global state
 * managers.
 */
#include "jobbag/tagplallapot.h"

#include "communication/events/autolog.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/papireslemezallapotok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "ui/guidatamodule.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Ford;

// The item's picture: an 8 x 8 square of the state's colour, framed in
// black (in white when the colour is black).
QPixmap AllapotKep(int Szin)
{
    QPixmap p(8, 8);
    // The colour number holds red in the lowest byte, then green, then blue: 0x0000FF is red and
    // 0xFF0000 is blue.
    const QColor c(Szin & 0xff, (Szin >> 8) & 0xff, (Szin >> 16) & 0xff);
    p.fill(c);
    QPainter g(&p);
    g.setPen(c == QColor(0, 0, 0) ? Qt::white : Qt::black);
    // Qt draws the outline one pixel beyond the given width and height, so 7 puts the frame on the
    // last pixels of the 8 x 8 square.
    g.drawRect(0, 0, 7, 7);
    return p;
}

TCustomAllapotKezelo* Kezelo(bool Lemez)
{
    // The two managers have different types; the casts give both branches the common base type
    // that the conditional needs.
    return Lemez ? static_cast<TCustomAllapotKezelo*>(GlobalLemezAllapotKezelo())
                 : static_cast<TCustomAllapotKezelo*>(GlobalPapirAllapotKezelo());
}

// The state object of a code, nullptr when the manager does not know it.
TCustomAllapotObject* AllapotObj(bool Lemez, int Kod)
{
    // An Exception from the lookup ends here as nullptr, so callers test the pointer and need no
    // handler of their own.
    try {
        return Kezelo(Lemez)->AllapotObjektum(Kod);
    } catch (const Exception&) {
        return nullptr;
    }
}

// An unset QVariant converts to 0, so a part for which no job bag is found gives 0.
int TagTaska(int TagKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select munka.taska from tag inner join munka on munka.kod=tag.munka where tag.kod=:k"),
                             {L("k")}, {TagKod}, L("taska"), v);
    return v.toInt();
}

// "?" asks for the part's type description in place of a reason; another text passes unchanged.
// Without GuiAdatmodul the "?" itself is returned.
QString Indok(int TagKod, const QString& Ok)
{
    if (Ok != L("?") || !GuiAdatmodul)
        return Ok;
    QString t;
    GuiAdatmodul->TagTipusLeirasKodbol(TagKod, t);
    return t;
}

}  // namespace

TTagPLAllapot::TTagPLAllapot(QObject* AOwner)
    : QObject(AOwner), pmLemez(nullptr), pmPapir(nullptr), FLemez(std::make_unique<QMenu>()),
      FPapir(std::make_unique<QMenu>())
{
    setObjectName(L("TagPLAllapot"));
    pmLemez = FLemez.get();
    pmLemez->setObjectName(L("pmLemez"));
    pmPapir = FPapir.get();
    pmPapir->setObjectName(L("pmPapir"));
    // The order of the codes is the order of the menu items.
    MenuLetrehozas(pmLemez, true, {0, 15, 7, 1, 14, 11, 2, 8, 4, 5, 10, 13, 3, 9, 16, 17, 18});
    MenuLetrehozas(pmPapir, false, {0, 1, 7, 2, 3, 4, 8, 9, 100, 110, 120, 130});
    // (the four preparation states of the paper are offered by their state
    // objects only where rolls are printed)
}

TTagPLAllapot::~TTagPLAllapot() = default;

// Every code gets an item, even if its state is unknown or not usable here; such an item is only
// hidden, so Elem still finds it. The code travels in the action's data, where the Set methods
// read it back.
void TTagPLAllapot::MenuLetrehozas(QMenu* Menu, bool Lemez, std::initializer_list<int> Kodok)
{
    for (int kod : Kodok) {
        QAction* a = Menu->addAction(QString());
        a->setData(kod);
        TCustomAllapotObject* o = AllapotObj(Lemez, kod);
        if (!o || !o->HasznalhatoE()) {
            a->setVisible(false);
        } else {
            a->setText(Ford(o->Nev()));
            a->setIcon(QIcon(AllapotKep(o->Szin)));
        }
        connect(a, &QAction::triggered, this, [this, a, Lemez] {
            if (Lemez)
                SetLemezAllapot(a);
            else
                SetPapirAllapot(a);
        });
    }
    Menu->addSeparator();
    QAction* tortenet = Menu->addAction(Ford(L("Történet")));
    // -1 keeps this item apart from the states, as no listed code is negative.
    tortenet->setData(-1);
    connect(tortenet, &QAction::triggered, this, [this, Lemez] {
        if (tagkod > 0)
            Autolog::AutologMegjelenitese(Lemez ? 4 : 5, tagkod);
    });
}

QAction* TTagPLAllapot::Elem(bool Lemez, int Kod) const
{
    for (QAction* a : (Lemez ? pmLemez : pmPapir)->actions())
        if (!a->isSeparator() && a->data().toInt() == Kod)
            return a;
    return nullptr;
}

void TTagPLAllapot::Popup(bool Lemez, const QPoint& Hely)
{
    (Lemez ? pmLemez : pmPapir)->popup(Hely);
}

// Asks only when a part is set, the new state differs from lallapot and Csendben is off; a "no"
// leaves everything unchanged. AfterSetPLAllapot runs only after a real change. lallapot is not
// updated here, so the owner has to set it anew.
void TTagPLAllapot::SetLemezAllapot(QAction* Sender)
{
    const int uj = Sender->data().toInt();
    if (tagkod > 0 && uj != lallapot && !Csendben &&
        !frmTervixMsgDialog::TervixQuestion(Ford(L("Átállítja a lemez állapotot?"))))
        return;
    if (TagPLAllapot::TagLemezAllapotModositas(tagkod, uj, true, L("?")) && AfterSetPLAllapot)
        AfterSetPLAllapot(Sender);
}

void TTagPLAllapot::SetPapirAllapot(QAction* Sender)
{
    const int uj = Sender->data().toInt();
    if (tagkod > 0 && uj != pallapot && !Csendben &&
        !frmTervixMsgDialog::TervixQuestion(Ford(L("Átállítja a papír állapotot?"))))
        return;
    if (TagPLAllapot::TagPapirAllapotModositas(tagkod, uj, L("?")) && AfterSetPLAllapot)
        AfterSetPLAllapot(Sender);
}

namespace TagPLAllapot {

// The condition lallapot <> :a makes the affected row count tell whether there was a change:
// choosing the present state again gives 0 rows, hence no log row, message or copy update.
bool TagLemezAllapotModositas(int TagKod, int Allapot, bool Masolas, const QString& Ok)
{
    // Declared outside the try so that the result survives an error: if a step after the update
    // throws, the error is logged and true is still returned, since the state was changed.
    bool valtozott = false;
    try {
        valtozott = TervixQuery::ExecSQLParams(L("update tag set lallapot=:a where tag.kod=:k and lallapot <> :a"),
                                               {L("a"), L("k")}, {Allapot, TagKod}) > 0;
        if (!valtozott)
            return false;
        TervixQuery::ExecSQLParams(L("insert into autolog (tipus, kod, allapot, userkod) values (4, :k, :a, :u)"),
                                   {L("k"), L("a"), L("u")}, {TagKod, Allapot, TervixCommonTools::AktUserKod});
        if (TCustomAllapotObject* o = AllapotObj(true, Allapot); o && o->ErtesitesKell)
            Allapot_Ertesites(301, TagTaska(TagKod), L("Lemez"), Indok(TagKod, Ok), o->Nev());
        // State 3 marks all four flags of the part's copy rows, whatever Masolas says. State 13
        // marks only the two plate flags, and only when Masolas is true.
        if (Allapot == 3)
            TervixQuery::ExecSQLParams(
                L("update masolas set masol1=true, masol2=true, lemez1=true, lemez2=true where tag=:k"), {L("k")},
                {TagKod});
        else if (Allapot == 13 && Masolas)
            TervixQuery::ExecSQLParams(L("update masolas set lemez1=true, lemez2=true where tag=:k"), {L("k")},
                                       {TagKod});
    } catch (const Exception& e) {
        Naploz(L("Tag lemez állapot módosítás hiba: ") + e.Message());
    }
    return valtozott;
}

// Works like the plate routine, with event 302 and log type 5, but touches no copy rows.
bool TagPapirAllapotModositas(int TagKod, int Allapot, const QString& Ok)
{
    Naploz(L("Tag papír állapot módosítás kezdete. Tag / Állapot: ") + QString::number(TagKod) + L(" / ") +
           QString::number(Allapot));
    bool valtozott = false;
    try {
        valtozott = TervixQuery::ExecSQLParams(L("update tag set pallapot=:a where tag.kod=:k and pallapot <> :a"),
                                               {L("a"), L("k")}, {Allapot, TagKod}) > 0;
        Naploz(L("Sikeres: ") + (valtozott ? L("igen") : L("nem")));
        if (valtozott) {
            if (TCustomAllapotObject* o = AllapotObj(false, Allapot); o && o->ErtesitesKell) {
                Naploz(L("Papír esemény."));
                Allapot_Ertesites(302, TagTaska(TagKod), L("Alapanyag"), Indok(TagKod, Ok), o->Nev());
            }
            Naploz(L("Autolog."));
            TervixQuery::ExecSQLParams(
                L("insert into autolog (tipus, kod, allapot, userkod) values (5, :k, :a, :u)"), {L("k"), L("a"), L("u")},
                {TagKod, Allapot, TervixCommonTools::AktUserKod});
        }
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(L("Tag papír állapot módosítás hiba: ") + e.Message());
    }
    Naploz(L("Tag papír állapot módosítás vége."));
    return valtozott;
}

void Allapot_Ertesites(int Esemeny, int Szam, const QString& Targy, const QString& Ok, const QString& AllapotNev)
{
    TervixCommonTools::TAutoUzenetRekord r;
    // Fills the record from the job bag first, because the text below uses its TaskaCim.
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, Szam);
    r.Esemeny = Esemeny;
    r.Feltetel = 0;
    r.Relacio = L("=");
    // Gives, for a plate, "Lemez állapot változott: title - reason", an empty line, then "Új
    // állapot: " and the state's name, with the fixed words passed through Ford.
    r.Uzenetszoveg = Targy + L(" ") + Ford(L("állapot változott")) + L(": ") + r.TaskaCim + L(" - ") + Ok + L("\r\r") +
                     Ford(L("Új állapot")) + L(": ") + AllapotNev;
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
}

}  // namespace TagPLAllapot

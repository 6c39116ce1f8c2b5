/*
 * Splits a finished-goods package so that each of its active allocations gets a child package of
 * its own and the remainder stays in the parent, then leads the operator through the pallets one
 * at a time. In the window, CsomagBetoltes checks and shows a package and leaves its code in
 * FCsomag, which the split button needs. KomissioEsCsomagCimke does the booking, in its own
 * transaction or nested in the caller's, and hands back "code=quantity" entries. Lepes walks
 * through these entries, so rCsomagKodok must be filled before Lepes(0), and each label click
 * moves one step on. Scanned commands wait for a short pause and then take the same paths as the
 * buttons.
 */
#include "finishedgoods/keszarukomissio.h"
#include "hooks/dispatchhooks.h"

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/guitools.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

namespace KeszaruKomissio {

namespace {

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

// In this profile the new packages stay at the parent's warehouse and place and the parent keeps
// its package date. Otherwise they go to the default warehouse and place, and the parent's date is
// set to now.
bool SajatHely()
{
    return TNyomdaProfil::Aktualis().Csalad5012();
}

// One active allocation of the package as read under the lock: Kod is the key in
// karukiutalasnaplo, Rendelfej the order behind it.
struct TKiutalas {
    int Kod = 0, Rendelfej = 0;
    double Mennyiseg = 0;
};

}  // namespace

namespace {

// The picking in tr: committed on success; on failure rolled back (its work
// alone when tr is nested) and the error given in vHiba.
bool Komissio(TPgTransaction& tr, int aCsomag, bool aBizonylat, QStringList& vCsomagok, QString& vHiba)
{
    try {
        // The orders' heads first (their dispatch rows follow the picking),
        // then the package under its lock: the lock order of every
        // finished-goods booking. A second station waits, then finds the
        // allocations already moved.
        Nyit(L("select kod from karurendelfej where kod in (select rt.rendelfej from karukiutalasnaplo n join"
               " karurendeltet rt on rt.kod = n.rendeltet where n.csomag = :kod and n.aktiv = 1) order by kod for"
               " update"),
             {{"kod", aCsomag}});
        // The lock is limited to cs, so the article row stays free for others. A rate of null or 0
        // counts as 1: a price of 200 gives 200 with rate 0 and 80000 with rate 400. A listaardb
        // of null or 0 becomes 1 in the same way.
        auto p = Nyit(L("select cs.kod, cs.cikk, cs.mennyiseg, cs.raktar, cs.rakhely, coalesce(cs.cikkbeszarnetto, 0)"
                        " * coalesce(nullif(cs.arfolyam, 0), 1) ertek, coalesce(nullif(c.listaardb, 0), 1) listaardb"
                        " from karucsomag cs join karucikk c on c.kod = cs.cikk where cs.kod = :kod for update of cs"),
                      {{"kod", aCsomag}});
        if (p->Eof())
            throw Exception(L("ISMERETLEN KÉSZÁRU VONALKÓD!"));
        const int cikk = p->FieldByName(QStringLiteral("cikk"))->AsInteger();
        const double ertek = p->FieldByName(QStringLiteral("ertek"))->AsFloat();
        const int listaardb = p->FieldByName(QStringLiteral("listaardb"))->AsInteger();
        // The old warehouse and place are kept because the parent's voucher line is booked there,
        // even when the children go elsewhere.
        int raktar = p->FieldByName(QStringLiteral("raktar"))->AsInteger();
        int rakhely = p->FieldByName(QStringLiteral("rakhely"))->AsInteger();
        double maradek = p->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        std::vector<TKiutalas> kiutalasok;
        // The order by n.kod fixes the sequence on which all later pairing by position rests.
        for (auto k = Nyit(L("select n.kod, n.mennyiseg, rt.rendelfej from karukiutalasnaplo n join karurendeltet rt on"
                             " rt.kod = n.rendeltet where n.csomag = :kod and n.aktiv = 1 order by n.kod"),
                           {{"kod", aCsomag}});
             !k->Eof(); k->Next())
            kiutalasok.push_back({k->Fields()[0]->AsInteger(), k->Fields()[2]->AsInteger(), k->Fields()[1]->AsFloat()});
        // A package that has already been split ends here too, since its allocations then point to
        // the children.
        if (kiutalasok.empty())
            throw Exception(L("NINCS KIUTALÁS!"));
        const int ujRaktar = SajatHely() ? raktar : keszarudatamodule::KeszaruData_Peldany()->_AlapertelmezettRaktar();
        const int ujRakhely = SajatHely() ? rakhely : keszarudatamodule::KeszaruData_Peldany()->_AlapertelmezettRakhely();
        // Without a voucher fej stays 0 and is not used: both places that add lines test
        // aBizonylat again.
        const int fej = aBizonylat ? keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasAtcsomagolas, {},
                                                                               {}, L("Komissió"), 0, {})
                                   : 0;
        QStringList uj;
        QVector<int> ujKodok;
        double osszes = 0;
        // A set, so an order with several allocations on this package has its dispatch rows
        // brought up to date once.
        QSet<int> rendelesek;
        // A child package per allocation, copied from the parent, by one
        // statement in the allocations' order; their voucher lines, the
        // parent's quantity and the allocations' packages by one each.
        std::vector<double> mennyisegek;
        // Runs parallel to mennyisegek: the same index means the same allocation, and both are
        // later sent to the server as arrays.
        std::vector<int> naplok;
        for (const TKiutalas& a : kiutalasok) {
            mennyisegek.push_back(a.Mennyiseg);
            naplok.push_back(a.Kod);
        }
        // The ordinality column numbers the quantities, the insert follows that number, and the
        // codes come back in rising order. The i-th code therefore belongs to the i-th allocation,
        // as long as kod grows with each inserted row. Quantities 30 and 20 might return
        // "501,502": 501 holds 30 and 502 holds 20.
        const QStringList kodok =
            Kapcsolat()
                ->QueryValue(QStringLiteral("with t as (insert into karucsomag (szulocsomag, mennyiseg, beszallito,"
                                            " sorszamelotag, sorszamtol, sorszamig, cikk, kulsomegrszam, csomagdatum,"
                                            " cikkbeszarnetto, cikkbeszdeviza, arfolyam, taskaszam, raktar, rakhely,"
                                            " aktiv) select cs.kod, u.m, cs.beszallito, cs.sorszamelotag, cs.sorszamtol,"
                                            " cs.sorszamig, cs.cikk, cs.kulsomegrszam, cs.csomagdatum, cs.cikkbeszarnetto,"
                                            " cs.cikkbeszdeviza, cs.arfolyam, cs.taskaszam, $2, $3, 1 from karucsomag cs"
                                            " cross join unnest($4) with ordinality u(m, i) where cs.kod = $1 order by"
                                            " u.i returning kod) select string_agg(kod::text, ',' order by kod) from t"),
                             {aCsomag, ujRaktar, ujRakhely, PgFloatArray(mennyisegek)})
                .toString()
                .split(u',', Qt::SkipEmptyParts);
        // The loop below indexes kodok by the position of the allocation, so a missing code would
        // pair quantities with the wrong packages or run past the end.
        if (kodok.size() != int(kiutalasok.size()))
            throw Exception(L("Az új csomag létrehozása nem sikerült!"));
        for (size_t i = 0; i < kiutalasok.size(); ++i) {
            const TKiutalas& a = kiutalasok[i];
            const int kod = kodok[int(i)].toInt();
            NaplozFmt(L("  > új csomag: %d (%s)"), {kod, FormatFloat(QStringLiteral(",0.00"), a.Mennyiseg)});
            // Lepes later cuts this entry apart at the equals sign, so the code must stay first
            // and the quantity second.
            uj << QStringLiteral("%1=%2").arg(kod).arg(a.Mennyiseg);
            ujKodok << kod;
            // Rounded to four decimals after each step, so that binary fractions do not pile up in
            // the remainder. A parent of 100 with allocations of 30 and 20 ends at 50.
            maradek = TervixCommonTools::Kerekit4Tizedes(maradek - a.Mennyiseg);
            osszes += a.Mennyiseg;
            rendelesek.insert(a.Rendelfej);
        }
        // The children come in with their own quantities at the new place, and the parent's line
        // further down takes the sum off at the old one. The voucher balances: +30, +20 and -50.
        if (aBizonylat)
            keszarudatamodule::UjKeszaruBizonylatTetelek(fej, cikk, ujKodok, ujRakhely, ujRaktar,
                                                         QVector<double>(mennyisegek.begin(), mennyisegek.end()), false,
                                                         listaardb, ertek, 0);
        std::vector<int> ujak(ujKodok.begin(), ujKodok.end());
        // The sum goes off the stored quantity in one statement; the row has been locked since it
        // was read, so maradek still describes the same package.
        Kapcsolat()->ExecSQL(QStringLiteral("update karucsomag set mennyiseg = tervix_r4(mennyiseg - $2) where kod = $1"),
                             {aCsomag, osszes});
        // The two arrays are matched by position, and each allocation now points to its own child.
        // From here on these allocations no longer belong to the parent.
        Kapcsolat()->ExecSQL(QStringLiteral("update karukiutalasnaplo n set csomag = u.uj from unnest($1, $2) u(kod, uj)"
                                            " where n.kod = u.kod"),
                             {PgIntArray(naplok), PgIntArray(ujak)});
        if (aBizonylat)
            keszarudatamodule::UjKeszaruBizonylatTetel(fej, cikk, aCsomag, rakhely, raktar, -osszes, 0, true, listaardb,
                                                       ertek, 0);
        if (!SajatHely())
            Vegrehajt(L("update karucsomag set csomagdatum = current_timestamp where kod = :kod"), {{"kod", aCsomag}});
        // The marks must come after the allocations have moved, because the update looks for an
        // active allocation on the child itself. A child with a positive allocation gets 'SZ', one
        // whose allocation is 0 gets 'R'.
        Naploz(L(" Raklapjelek frissítése..."));
        // Only the packages this picking made are marked: the remaining
        // package and the children of earlier pickings keep their marks.
        Vegrehajt(L("update karucsomag cs set raklapjel = case when exists (select 1 from karukiutalasnaplo n where"
                    " n.csomag = cs.kod and n.aktiv = 1 and n.mennyiseg > 0) then 'SZ' else 'R' end where cs.kod ="
                    " any(cast(:lista as integer[]))"),
                  {{"lista", keszarudatamodule::IntTomb(ujKodok)}});
        Naploz(L(" Diszpók frissítése..."));
        // The set has no fixed order, which does not matter for the heads: they were locked in the
        // order of kod at the start.
        for (int r : rendelesek)
            keszarudatamodule::DiszpoSync(tr, r, 0);
        tr.Commit();
        // The caller's list grows only after the commit, so a failed picking adds nothing to it.
        // The parent comes last with its remainder, for example 501=30, 502=20, 77=50, and Lepes
        // relies on that place.
        vCsomagok << uj << QStringLiteral("%1=%2").arg(aCsomag).arg(maradek);
        return true;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozHiba(L(" KomissioEsCsomagCimke: ") + E.Message());
        Naploz(L(" Rollback: ") + E.Message());
        // The error leaves as text and false, not as an exception. A caller with its own
        // transaction has to decide whether its other work may go on.
        vHiba = E.Message();
        return false;
    }
}

}  // namespace

// Runs under a savepoint inside aTr. A failure takes back the picking alone and leaves aTr usable,
// while a success becomes final only when the caller commits aTr.
bool KomissioEsCsomagCimke(TPgTransaction& aTr, int aCsomag, bool aBizonylat, QStringList& vCsomagok, QString& vHiba)
{
    NaplozFmt(L("KomissioEsCsomagCimke(%d)"), {aCsomag});
    vHiba.clear();
    TPgTransaction tr(aTr, TPgNesting::Savepoint);
    return Komissio(tr, aCsomag, aBizonylat, vCsomagok, vHiba);
}

// For callers without a transaction: the picking gets its own, so the split is already final when
// this returns true.
bool KomissioEsCsomagCimke(int aCsomag, bool aBizonylat, QStringList& vCsomagok, QString& vHiba)
{
    NaplozFmt(L("KomissioEsCsomagCimke(%d)"), {aCsomag});
    vHiba.clear();
    TPgTransaction tr(Kapcsolat());
    return Komissio(tr, aCsomag, aBizonylat, vCsomagok, vHiba);
}

// Splits a given package with no barcode entry. The form is created for its checks: CsomagBetoltes
// refuses an inactive package or one without allocations before any booking starts.
bool KeszaruKomissio_Szetbontas(int aCsomag, QString& vHiba)
{
    TWaitCursor varj;
    std::unique_ptr<TfrmKeszaruKomissio> f(CreateForm<TfrmKeszaruKomissio>(nullptr));
    if (!f->CsomagBetoltes(false, aCsomag)) {
        // CsomagBetoltes puts the error below the article data, so the last line of the text is
        // the message alone.
        vHiba = f->memInfo->toPlainText().section(QLatin1Char('\n'), -1);
        return false;
    }
    f->rCsomagKodok.clear();
    // This path books a repacking voucher, whereas the split button of the window passes false and
    // books none.
    if (!KomissioEsCsomagCimke(aCsomag, true, f->rCsomagKodok, vHiba))
        return false;
    f->Lepes(0);
    return true;
}

void KeszaruKomissio_Megnyitas(QObject* aOwner)
{
    std::unique_ptr<TfrmKeszaruKomissio> f(CreateForm<TfrmKeszaruKomissio>(aOwner));
    f->ShowModal();
}

}  // namespace KeszaruKomissio

TfrmKeszaruKomissio::TfrmKeszaruKomissio(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    FSzunet = new QTimer(this);
    FSzunet->setObjectName(QStringLiteral("FSzunet"));
    // Single shot, so one scan leads to one command. Starting it again while it runs restarts the
    // pause.
    FSzunet->setSingleShot(true);
    connect(FSzunet, &QTimer::timeout, this, [this] { Parancs(FParancs); });
    connect(ceVonalkod, &QLineEdit::returnPressed, this, [this] { btnOkClick(); });
    ceVonalkod->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnSzetbontas, &QPushButton::clicked, this, [this] { btnSzetbontasClick(); });
    connect(btnCimkeNyomtatas, &QPushButton::clicked, this, [this] { btnCimkeNyomtatasClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Commands are compared in capitals. Setting the text from here does not call this handler
    // again, because textEdited reports only the user's own edits.
    connect(edFigyelo, &QLineEdit::textEdited, this,
            [this](const QString& s) { edFigyelo->setText(s.toUpper()); });
    // A scanner ends its code with Enter: the command acts after a pause.
    connect(edFigyelo, &QLineEdit::returnPressed, this, [this] {
        // The code is set aside and the field emptied at once, so the next scan starts clean. If a
        // second code arrives within the pause, it replaces FParancs and only the later one is
        // carried out.
        FParancs = edFigyelo->text().remove(QLatin1Char('\r')).trimmed();
        edFigyelo->clear();
        TervixNaplo::Naploz(L("   Vonalkódolvasó: \"") + FParancs + L("\""));
        FSzunet->start(SzunetMs);
    });
    pcLapok->setCurrentWidget(tsVonalkod);
    edFigyelo->setFocus();
}

TfrmKeszaruKomissio::~TfrmKeszaruKomissio() = default;

void TfrmKeszaruKomissio::keyPressEvent(QKeyEvent* e)
{
    // Escape leads back to the barcode page and stops here; the base class does not get the key.
    // The loaded package and the list of steps stay as they are.
    if (e->key() == Qt::Key_Escape) {
        pcLapok->setCurrentWidget(tsVonalkod);
        ceVonalkod->setFocus();
        ceVonalkod->selectAll();
        return;
    }
    TTervixDevExForm::keyPressEvent(e);
}

// The style is created without an owner and is needed only for its colour, so it is freed on
// return.
QColor TfrmKeszaruKomissio::SkinSzin(const char* aStilus, const QColor& aAlap)
{
    const std::unique_ptr<TcxStyle> s(keszarubelso::SkinStilus(nullptr, aStilus, aAlap));
    return s->Color;
}

bool TfrmKeszaruKomissio::eventFilter(QObject* o, QEvent* e)
{
    // Entering the barcode field selects its text, so a scan replaces it;
    // after a click the selection is made once the click has placed the cursor.
    if (o == ceVonalkod && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, ceVonalkod, [this] { ceVonalkod->selectAll(); });
    // The focus event is only watched, not consumed; the field still needs it for its own
    // handling.
    return TTervixDevExForm::eventFilter(o, e);
}

// A palette keeps a separate colour for each group. Setting only the active one would let the
// background change as soon as the window loses focus or the memo is disabled.
void TfrmKeszaruKomissio::InfoSzin(const QColor& aSzin)
{
    QPalette p = memInfo->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, aSzin);
    memInfo->setPalette(p);
}

// A positive aKod names the package directly; with 0 or less the code comes from the barcode
// field. True leaves the package in FCsomag, ready to be split. False leaves 0 there and the
// reason as the last line of memInfo. Exceptions of the checks are turned into that line and do
// not reach the caller.
bool TfrmKeszaruKomissio::CsomagBetoltes(bool aKepernyorol, int aKod)
{
    using namespace keszarubelso;
    btnSzetbontas->setEnabled(false);
    btnSzetbontas->hide();
    btnSzetbontas->setProperty("tag", 0);
    memInfo->clear();
    InfoSzin(palette().color(QPalette::Base));
    // Cleared before anything can throw, so that a failed load does not leave the previous package
    // ready for splitting.
    FCsomag = 0;
    QStringList sorok;
    try {
        int kod = aKod;
        if (kod <= 0 && !keszarudatamodule::IsKeszaruCsomag(ceVonalkod->text().trimmed(), kod))
            throw Exception(L("ISMERETLEN KÉSZÁRU VONALKÓD!"));
        // The good colour is set in advance; the catch branch paints over it if one of the later
        // checks fails.
        InfoSzin(SkinSzin("styleZold", QColor(187, 255, 187)));
        auto c = Nyit(L("select c.cikkszam, c.nev, c.meret_x, c.meret_y, c.tomeg, cs.mennyiseg, cs.aktiv from karucsomag"
                        " cs join karucikk c on c.kod = cs.cikk where cs.kod = :kod"),
                      {{"kod", kod}});
        const auto f = [&c](const char* n) { return c->FieldByName(QString::fromLatin1(n))->AsString(); };
        sorok << f("cikkszam") + L(" - ") + f("nev") << L("Méret(mm): ") + f("meret_x") + L("x") + f("meret_y")
              << L("Tömeg(g): ") + f("tomeg") << L("Mennyiség: ") + f("mennyiseg");
        if (c->FieldByName(QStringLiteral("aktiv"))->AsInteger() == 0)
            throw Exception(L("INAKTÍV CSOMAG!"));
        // Shows the same active allocations that the picking will turn into packages, in the same
        // order. The open quantity belongs to the whole order line: 100 ordered, 40 delivered and
        // 10 waived shows 50, however little of it comes from this package.
        auto k = Nyit(L("select rf.megrendelesszam, rf.kulsomegrszam, rf.szallitas_datuma, rf.isz, rf.varos, rf.utca,"
                        " rf.szallito, rf.fuvarozo, rt.mennyiseg - coalesce(rt.leszallitott, 0) -"
                        " coalesce(rt.nem_kell_szallitani, 0) teljesitendo, n.mennyiseg from karukiutalasnaplo n join"
                        " karucsomag cs on cs.kod = n.csomag join karurendeltet rt on rt.kod = n.rendeltet join"
                        " karurendelfej rf on rf.kod = rt.rendelfej where n.csomag = :kod and n.aktiv = 1 and cs.aktiv"
                        " = 1 order by n.kod"),
                      {{"kod", kod}});
        if (k->Eof())
            throw Exception(L("NINCS KIUTALÁS!"));
        for (; !k->Eof(); k->Next()) {
            const auto s = [&k](const char* n) { return k->FieldByName(QString::fromLatin1(n))->AsString(); };
            QString megr = L("Megrendelés: ") + s("megrendelesszam");
            if (!s("kulsomegrszam").isEmpty())
                megr += L(" (") + s("kulsomegrszam") + L(")");
            sorok << megr;
            TField* d = k->FieldByName(QStringLiteral("szallitas_datuma"));
            sorok << L("  Szállítás: ") + (d->IsNull() ? QString() : DateTimeToQDateTime(d->AsDateTime()).toString(
                                                                        QStringLiteral("yyyy.MM.dd.")));
            sorok << L("  ") + s("isz") + L(" ") + s("varos") + L(", ") + s("utca");
            if (!s("szallito").isEmpty())
                sorok << L("  Szállító: ") + s("szallito");
            if (!s("fuvarozo").isEmpty())
                sorok << L("  Fuvarozó: ") + s("fuvarozo");
            sorok << L("  Össz. teljesítendő: ") +
                         FormatFloat(QStringLiteral(",0"), k->FieldByName(QStringLiteral("teljesitendo"))->AsFloat());
            sorok << L("  Csomagból kiutalt: ") +
                         FormatFloat(QStringLiteral(",0"), k->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        }
        // Set only after the last row has been read, so an error halfway through the list still
        // counts as a failed load.
        FCsomag = kod;
        btnSzetbontas->show();
    } catch (const Exception& E) {
        // The lines collected so far stay visible, so the operator can see which package was
        // refused. The message must remain last, because KeszaruKomissio_Szetbontas picks it up
        // from there.
        sorok << E.Message();
        InfoSzin(SkinSzin("styleKozepKitty", QColor(255, 202, 205)));
    }
    memInfo->setPlainText(sorok.join(QLatin1Char('\n')));
    btnSzetbontas->setEnabled(FCsomag > 0);
    edFigyelo->setFocus();
    if (aKepernyorol) {
        ceVonalkod->setFocus();
        ceVonalkod->selectAll();
    }
    return FCsomag > 0;
}

void TfrmKeszaruKomissio::btnOkClick()
{
    CsomagBetoltes(true);
}

// Needs a package that CsomagBetoltes has accepted. On failure the barcode page stays, with the
// error added below the package data; on success the steps begin.
void TfrmKeszaruKomissio::btnSzetbontasClick()
{
    if (FCsomag <= 0)
        return;
    // The picking appends to the list, so entries left from the last package would show up as
    // extra steps.
    rCsomagKodok.clear();
    QString hiba;
    if (!KeszaruKomissio::KomissioEsCsomagCimke(FCsomag, false, rCsomagKodok, hiba)) {
        memInfo->appendPlainText(hiba);
        InfoSzin(SkinSzin("styleKozepKitty", QColor(255, 202, 205)));
        return;
    }
    Lepes(0);
    edFigyelo->setFocus();
}

// Shows step n, or ends the walk when n lies outside the list, which also covers an empty list.
// With 501=30, 502=20, 77=50 the steps 0 and 1 ask for 30 and 20 to be taken off, step 2 names the
// 50 left, and step 3 clears the window for the next package.
void TfrmKeszaruKomissio::Lepes(int n)
{
    if (n < 0 || n >= rCsomagKodok.size()) {
        FLepes = -1;
        ceVonalkod->setText(L("- vonalkód - "));
        FCsomag = 0;
        FLepesCsomag = 0;
        memInfo->clear();
        InfoSzin(palette().color(QPalette::Base));
        btnSzetbontas->hide();
        pcLapok->setCurrentWidget(tsVonalkod);
        return;
    }
    FLepes = n;
    const QString kod = rCsomagKodok[n].section(QLatin1Char('='), 0, 0);
    const QString m = FormatFloat(QStringLiteral(",0.####"), rCsomagKodok[n].section(QLatin1Char('='), 1).toDouble());
    FLepesCsomag = kod.toInt();
    // The last entry is the parent with its remainder, so nothing more has to be lifted off at
    // that point.
    memMuvelet->setPlainText(n == rCsomagKodok.size() - 1 ? L("A maradék ") + m + L(" termék az utolsó raklap!")
                                                          : L("Vegyen le ") + m + L(" terméket a raklapról!"));
    pcLapok->setCurrentWidget(tsMuvelet);
}

// The walk moves on even when no print procedure is set, so the steps can be followed without
// labels.
void TfrmKeszaruKomissio::btnCimkeNyomtatasClick()
{
    if (FLepesCsomag > 0 && DispatchHooks.RaklapCimkeNyomtatasProc)
        DispatchHooks.RaklapCimkeNyomtatasProc(FLepesCsomag);
    Lepes(FLepes + 1);
    edFigyelo->setFocus();
}

// The meaning of a command depends on the page. On the barcode page 1TOVABB9 splits the loaded
// package or, with none loaded, reads the barcode field; on the step page it prints the label and
// moves on. 1MEGSEM9 closes the window from the barcode page only, and other codes are ignored.
void TfrmKeszaruKomissio::Parancs(const QString& aKod)
{
    if (pcLapok->currentWidget() == tsVonalkod) {
        if (aKod == L("1TOVABB9")) {
            if (FCsomag > 0)
                btnSzetbontasClick();
            else
                btnOkClick();
        } else if (aKod == L("1MEGSEM9")) {
            SetModalResult(mrCancel);
        }
    } else if (aKod == L("1TOVABB9")) {
        btnCimkeNyomtatasClick();
    }
}

/*
 * Checks a part's sizes, colours and paper use against its machine and job, and lists the findings
 * as messages. TagEllenorzes loads the two rows and passes them to the one shared form, whose
 * Checktag calls Ellenorzes; that picks the web or the sheet rules by techkod. The findings come
 * back in a TCheckTagEredmeny, whose Villog decides whether Timer1 blinks the caller's button. A
 * failure inside the rules becomes a last line among the findings and does not reach the caller.
 */
#include "costing/editor/checktag.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Compared with techkod: 10 selects the roll checks and everything else the sheet checks, where 20
// only switches off the hints on S/W and sf printing.
constexpr int TechTekercsesOfszet = 10;
constexpr int TechIvesDigitalis = 20;

double Szam(TDataSet* d, const char* Nev) { return d->FieldByName(QString::fromLatin1(Nev))->AsFloat(); }
bool Jelzo(TDataSet* d, const char* Nev) { return d->FieldByName(QString::fromLatin1(Nev))->AsBoolean(); }
QString Szoveg(TDataSet* d, const char* Nev) { return d->FieldByName(QString::fromLatin1(Nev))->DisplayText(); }

// A quotient whose divisor may be zero: the check cannot go on without it.
double Hanyados(double Osztando, double Oszto, const QString& Mi)
{
    // The exception ends the checks in Ellenorzes; the lines found before it are kept.
    if (Oszto == 0)
        throw Exception(QStringLiteral("Nullával osztás (%1)").arg(Mi));
    return Osztando / Oszto;
}

// The machine row of the part, nullptr when the part has none or it is gone.
std::unique_ptr<TTervixQuery> GepSor(TDataSet* Tag)
{
    TField* gep = Tag->FieldByName(QStringLiteral("gep"));
    // Without a machine the result is nullptr, and the rules that need its limits are skipped.
    if (gep->IsNull())
        return nullptr;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select maxx, maxy, minx, miny, werk, sw from gep where kod=:kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(gep->AsInteger());
    q->Open();
    if (q->IsEmpty())
        return nullptr;
    return q;
}

// The roll width papirx is held against the machine's maxy and miny. A limit of 0 means no limit,
// and a width equal to the limit passes: with maxy 1000, 1000 is accepted and 1050 is listed.
void TekercsEllenorzes(TDataSet* t, TDataSet* g, TCheckTagEredmeny& e)
{
    if (!g)
        return;
    const double papirx = Szam(t, "papirx");
    if (Szam(g, "maxy") > 0 && papirx > Szam(g, "maxy"))
        e.Sorok << QStringLiteral("A megadott tekercsszélesség túl nagy az adott géphez! (Max.: %1 mm)")
                       .arg(Szoveg(g, "maxy"));
    if (Szam(g, "miny") > 0 && papirx < Szam(g, "miny"))
        e.Sorok << QStringLiteral("A megadott tekercsszélesség túl kicsi az adott géphez! (Min.: %1 mm)")
                       .arg(Szoveg(g, "miny"));
    e.Villog = !e.Sorok.isEmpty();
}

// The order of the rules matters: what is found before Villog is set makes the button blink, what
// comes after is listed as a quiet hint.
void IvesEllenorzes(TDataSet* t, TDataSet* g, TDataSet* m, const TNyomdaProfil& Profil, TCheckTagEredmeny& e)
{
    const int techkod = t->FieldByName(QStringLiteral("techkod"))->AsInteger();
    const bool digit = techkod == TechIvesDigitalis;
    const double maxoldal = Szam(t, "maxoldal");
    const double meretx = Szam(t, "meretx"), merety = Szam(t, "merety");
    const double vagottx = Szam(t, "vagottx"), vagotty = Szam(t, "vagotty"), vagas = Szam(t, "vagas");
    const double papirx = Szam(t, "papirx"), papiry = Szam(t, "papiry");
    const int szin1 = t->FieldByName(QStringLiteral("szin1"))->AsInteger();
    const int szin2 = t->FieldByName(QStringLiteral("szin2"))->AsInteger();
    const bool sw = Jelzo(t, "sw"), sf = Jelzo(t, "sf");
    const bool ketOldal = szin1 > 0 && szin2 > 0;
    const double nyomott = vagottx * vagotty;
    QStringList& s = e.Sorok;

    // Looked up with FindField, as the part's dataset may lack this column.
    if (TField* nonsf = t->FindField(QStringLiteral("nonsf")); nonsf && nonsf->AsBoolean() && sf)
        s << QStringLiteral("Az alapanyag nem használható saját formánál!");
    // Two pages share one leaf, hence the half. 16 pages of 210×297 need 498960 mm², which fits a
    // 700×1000 sheet of 700000.
    if (!Profil.Csomagolo() && maxoldal * meretx * merety / 2 > nyomott)
        s << QStringLiteral("A kirakott oldalak területe nagyobb, mint a nyomott ív területe!");
    // Compares areas only, not the cutting layout. A 700×1000 sheet gives two of 500×700 (700000,
    // not more than 700000), while three need 1050000 and are reported.
    if (nyomott * vagas > papirx * papiry)
        s << QStringLiteral("%1×%2 ívet nem lehet %3 db, %4×%5 ívre vágni!")
                 .arg(Szoveg(t, "papirx"), Szoveg(t, "papiry"), Szoveg(t, "vagas"), Szoveg(t, "vagottx"),
                      Szoveg(t, "vagotty"));
    // Long side is compared with long side and short with short, so the sheet's orientation does
    // not matter: 700×1000 fits a machine of 1020×720.
    const double hosszabb = std::max(vagottx, vagotty), rovidebb = std::min(vagottx, vagotty);
    if (g && Szam(g, "maxx") > 0 && Szam(g, "maxy") > 0) {
        const double gx = Szam(g, "maxx"), gy = Szam(g, "maxy");
        if (hosszabb > std::max(gx, gy) || rovidebb > std::min(gx, gy))
            s << QStringLiteral("%1×%2 ív túl nagy az adott géphez! (Max.: %3×%4 mm)")
                     .arg(Szoveg(t, "vagottx"), Szoveg(t, "vagotty"), Szoveg(g, "maxx"), Szoveg(g, "maxy"));
    }
    if (g && Szam(g, "minx") > 0 && Szam(g, "miny") > 0) {
        const double gx = Szam(g, "minx"), gy = Szam(g, "miny");
        if (rovidebb < std::min(gx, gy) || hosszabb < std::max(gx, gy))
            s << QStringLiteral("%1×%2 ív túl kicsi az adott géphez! (Min.: %3×%4 mm)")
                     .arg(Szoveg(t, "vagottx"), Szoveg(t, "vagotty"), Szoveg(g, "minx"), Szoveg(g, "miny"));
    }
    const int werk = g ? g->FieldByName(QStringLiteral("werk"))->AsInteger() : 0;
    if (g && sw) {
        // With sf both sides need the larger colour count: 4 and 1 colours take 2 × 4 = 8 units of
        // werk, against 4 + 1 = 5 without it.
        const int kell = sf ? 2 * std::max(szin1, szin2) : szin1 + szin2;
        if (werk < kell && ketOldal && !digit)
            s << QStringLiteral("S/W üzemmódban nem lehet egy menetben kinyomni a munkát!");
    }
    if (g && Jelzo(g, "sw") && szin1 + szin2 < werk && !sw && ketOldal && !digit)
        s << QStringLiteral("Esetleg S/W üzemmódban is ki lehet nyomni a munkát!");
    // The first test keeps a zero sheet size or cut count out of the division. A raw sheet of
    // 700000 with 490000 used gives 1.43 and is listed.
    if (vagas * nyomott > 0 && papirx * papiry / (vagas * nyomott) > 1.41)
        s << QStringLiteral("A nyersívméret és a nyomott ívek mérete között több, mint 40% különbség "
                            "van.Esetleg próbáljon meg más papírméretet!");
    if (Profil.TagTermekMeretEllenorzes() && m && m->Active() && !m->IsEmpty()) {
        const double tagTerulet = meretx * merety;
        const double termek = Szam(m, "meretx") * Szam(m, "merety");
        // The difference is relative to the part: 210×297 (62370) against a product of 200×280
        // (56000) gives 6370 / 62370 = 0.102, just over the limit. A part of zero size raises
        // here.
        if (Hanyados(std::abs(tagTerulet - termek), tagTerulet, QStringLiteral("a tag mérete")) > 0.1)
            s << QStringLiteral("A tag és a termék mérete között 10%-nál nagyobb eltérés van!");
    }
    // Taken before the remaining rules on purpose of the split above: moving it down would make
    // mere hints blink.
    e.Villog = !s.isEmpty();

    const double d = Profil.EgyoldalasOldalszam() ? 1 : 2;
    // The share of the printed sheet that the pages cover. 8 pages of 210×297 at two per leaf on
    // 700×700 give 249480 / 490000 = 0.509, shown as 49% waste after truncation.
    const double r = Hanyados(maxoldal * meretx * merety / d, nyomott, QStringLiteral("a nyomott ív mérete"));
    if (r < 0.6)
        s << QStringLiteral("40%-nál nagyobb (%1%) eselék. Esetleg próbáljon meg más papírméretet vagy kilövést!")
                 .arg(static_cast<qint64>(std::trunc(100 - 100 * r)));
    if ((szin1 == 0 || szin2 == 0) && sf && !digit)
        s << QStringLiteral("A csak az egyik oldalon nyomott ívet ritkán kell beforgatva nyomni.");
    // Whole-number division: 16 / 8 = 2 is even and brings the hint, 24 / 16 = 1 does not. The
    // divisor is not 0, because Ellenorzes returns earlier in that case.
    const int q = t->FieldByName(QStringLiteral("maxoldal"))->AsInteger() /
                  t->FieldByName(QStringLiteral("oldal"))->AsInteger();
    if (q > 0 && ketOldal && q % 2 == 0 && !sf && !digit)
        s << QStringLiteral("Az ívet esetleg beforgatva is lehet nyomni.");
}

QIcon SugoKep(const QColor& Szin)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Szin);
    p.setPen(Qt::NoPen);
    p.drawEllipse(pm.rect().adjusted(1, 1, -1, -1));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}

}  // namespace

namespace Checktag {

// Shared by the whole program; each timer tick flips it, and true selects the first icon.
bool VillogasFazis = false;

QString HibaSor(const QString& Uzenet)
{
    return QStringLiteral("Az ellenőrzés hiba miatt nem futott végig: %1").arg(Uzenet);
}

// The checks stopped: the failure stands as the last line and the button
// blinks, so the part is not taken for one without findings.
static void Hiba(TCheckTagEredmeny& e, const QString& Uzenet)
{
    TervixNaplo::NaplozHiba(QStringLiteral("Tag ellenőrzési hiba: %1").arg(Uzenet));
    e.Sorok << HibaSor(Uzenet);
    e.Hibas = true;
    e.Villog = true;
}

TCheckTagEredmeny Ellenorzes(TDataSet* Tag, TDataSet* Munka, const TNyomdaProfil& Profil)
{
    TCheckTagEredmeny e;
    if (!Tag || !Tag->Active() || Tag->IsEmpty())
        return e;
    // Without page counts there is nothing to compute. Lefutott stays false, which tells the form
    // to leave the button and timer as they are.
    if (Tag->FieldByName(QStringLiteral("maxoldal"))->AsInteger() == 0 ||
        Tag->FieldByName(QStringLiteral("oldal"))->AsInteger() == 0)
        return e;
    // Set before the rules run, so a check that fails halfway still counts as run and its button
    // blinks.
    e.Lefutott = true;
    try {
        // Inside the try, so a failing machine query is also turned into a line.
        std::unique_ptr<TTervixQuery> gep = GepSor(Tag);
        if (Tag->FieldByName(QStringLiteral("techkod"))->AsInteger() == TechTekercsesOfszet)
            TekercsEllenorzes(Tag, gep.get(), e);
        else
            IvesEllenorzes(Tag, gep.get(), Munka, Profil, e);
    } catch (const Exception& ex) {
        Hiba(e, ex.Message());
    } catch (const std::exception& ex) {
        Hiba(e, QString::fromUtf8(ex.what()));
    }
    return e;
}

}  // namespace Checktag

TCheckTagForm::TCheckTagForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Init();
}

TCheckTagForm::~TCheckTagForm() = default;

void TCheckTagForm::Init()
{
    setupUi(this);
    // Index 0 is the resting icon, index 1 the one it alternates with.
    FKepek[0] = SugoKep(QColor(0x2f, 0x7d, 0xb8));
    FKepek[1] = SugoKep(QColor(0xe0, 0x8a, 0x00));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { BezarasClick(); });
}

bool TCheckTagForm::Checktag(TDataSet* Tag, TDataSet* Munka)
{
    // Without a part, the memo and the blinking of the previous check stay as they were.
    if (!Tag || !Tag->Active() || Tag->IsEmpty())
        return false;
    HintMemo->clear();
    const TCheckTagEredmeny e = Checktag::Ellenorzes(Tag, Munka, TNyomdaProfil::Aktualis());
    for (const QString& s : e.Sorok)
        AddWarning(s);
    FHibas = e.Hibas;
    if (e.Lefutott) {
        // Put back to the resting icon first; otherwise a timer stopped in the other phase would
        // leave the button in the alert colour.
        if (SugoBtn)
            SugoBtn->setIcon(FKepek[0]);
        if (e.Villog)
            Timer1->start();
        else
            Timer1->stop();
    }
    return !e.Sorok.isEmpty();
}

void TCheckTagForm::AddWarning(const QString& Text)
{
    HintMemo->appendPlainText(Text);
}

QStringList TCheckTagForm::Figyelmeztetesek() const
{
    const QString s = HintMemo->toPlainText();
    // Splitting an empty string would give one empty entry, so no text is answered with an empty
    // list.
    return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

void TCheckTagForm::Timer1Timer()
{
    if (!SugoBtn)
        return;
    // An error is logged here, so it does not leave the timer's handler.
    try {
        Checktag::VillogasFazis = !Checktag::VillogasFazis;
        SugoBtn->setIcon(FKepek[Checktag::VillogasFazis ? 0 : 1]);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
    }
}

void TCheckTagForm::BezarasClick()
{
    Close();
}

namespace Checktag {

TCheckTagForm* GetCheckTagForm()
{
    // The QPointer turns null when the form is destroyed, and the next call then makes a new one.
    // While it lives, all callers share it, so each check replaces the last one's lines and
    // button.
    static QPointer<TCheckTagForm> Ablak;
    if (!Ablak) {
        Ablak = CreateForm<TCheckTagForm>(nullptr);
        Application()->OwnForm(Ablak);
    }
    return Ablak;
}

void CheckTagMegjelenites()
{
    GetCheckTagForm()->ShowModal();
}

bool TagEllenorzes(int Tagkod, int Munkakod, QAbstractButton* SugoBtn)
{
    const auto nyit = [](const QString& Sql, int Kod) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        return q;
    };
    // Read from the database by code, so values not yet written there are not checked. An unknown
    // code gives an empty query: for the part the result is false, for the job only the product
    // size rule is skipped.
    const auto tag = nyit(QStringLiteral("select * from tag where kod=:kod"), Tagkod);
    const auto munka = nyit(QStringLiteral("select * from munka where kod=:kod"), Munkakod);
    TCheckTagForm* f = GetCheckTagForm();
    // Must precede Checktag, which sets this button's icon and may start its blinking.
    f->SugoBtn = SugoBtn;
    return f->Checktag(tag.get(), munka.get());
}

}  // namespace Checktag

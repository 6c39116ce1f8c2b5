/*
 * Reads fields by name, turns them into the text the sheets print, and puts boxes, bands and
 * shrinking labels on a report. The field readers share one lookup that treats a closed data set,
 * an unknown field and a null value alike, so callers need no checks of their own. The date and
 * number formatters build on the same lookup and hold no state. Label fitting is the exception: it
 * runs at print time and keeps its state on the label.
 */
#include "jobsheets/taskalapelemek.h"

#include "costing/editor/riportelemek.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace TaskaLapElemek {

namespace {

const TField* MezoE(const TDataSet* d, const char* Mezo)
{
    if (!d || !d->Active())
        return nullptr;
    const TField* f = d->FindField(QString::fromUtf8(Mezo));
    return f && !f->IsNull() ? f : nullptr;
}

}  // namespace

QString Sz(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    return f ? f->AsString() : QString();
}

double Szam(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    return f ? f->AsFloat() : 0;
}

int Egesz(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    return f ? f->AsInteger() : 0;
}

bool Log(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    return f && f->AsBoolean();
}

// Also true for a closed data set or a mistyped field name, so true alone does not prove that a
// null is stored.
bool Null(const TDataSet* d, const char* Mezo)
{
    return !MezoE(d, Mezo);
}

bool Ures(const TDataSet* d, const char* Mezo)
{
    return Sz(d, Mezo).trimmed().isEmpty();
}

// Tests for null before reading, because Szam gives 0 for both: a stored 0 prints as a number, a
// null as nothing.
QString SzamSz(const TDataSet* d, const char* Mezo)
{
    return MezoE(d, Mezo) ? FloatToStr(Szam(d, Mezo)) : QString();
}

void Illesztes(TQRLabel* Label, int MinMeret)
{
    // The handler already set is captured here and runs first, so set the label's text handler
    // before calling Illesztes; one assigned later replaces the fitting.
    Label->OnPrint = [Label, MinMeret, szoveg = Label->OnPrint](TQRPrintable* p, QString& v) {
        if (szoveg)
            szoveg(p, v);
        // a size given way for an earlier record comes back first
        const QVariant elozo = Label->property("tvxIllesztesElottiMeret");
        // Restores before the early return below, so empty texts reset the font too. A 10 point
        // label cut to 7 for one record starts the next at 10, not 7.
        if (elozo.isValid()) {
            Label->Font.PointSize = elozo.toDouble();
            Label->setProperty("tvxIllesztesElottiMeret", QVariant());
        }
        if (Label->WordWrap || Label->AutoSize || v.isEmpty())
            return;
        const double meret = Label->Font.PointSize;
        if (!kxquickreptools::FitQRLabelFontSize(Label, MinMeret, v))
            Label->Font.PointSize = MinMeret;
        if (Label->Font.PointSize != meret)
            Label->setProperty("tvxIllesztesElottiMeret", meret);
    };
}

TQRBand* FejSav(TQuickRep* Report, const QString& Nev)
{
    auto* b = new TQRBand(Report, rbGroupHeader);
    b->SetName(Nev);
    return b;
}

TQRShape* Keret(TQRBand* Band, double X, double Y, double W, double H, const QColor& Kitoltes)
{
    auto* s = Band->Add<TQRShape>();
    s->SetBounds(X, Y, W, H);
    s->Shape = qrsRectangle;
    s->BrushColor = Kitoltes;
    return s;
}

QString Ezres(double X)
{
    // Rounding comes before the sign test, so -0.4 prints without a minus; -1234.5 becomes -1235
    // and is grouped as 1235 behind a "-".
    const double k = std::round(X);   // halves away from zero
    return k < 0 ? QStringLiteral("-") + TervixUtils::EzresTagoltEgesz(-k) : TervixUtils::EzresTagoltEgesz(k);
}

QString HataridoSz(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    return f ? FormatDateTime(QStringLiteral("yy.mm.dd ddd"), f->AsDateTime()) : QString();
}

QString IdoSz(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    // In these format strings nn means minutes.
    return f ? FormatDateTime(QStringLiteral("hh:nn"), f->AsDateTime()) : QString();
}

QString DatumSz(const TDataSet* d, const char* Mezo)
{
    const TField* f = MezoE(d, Mezo);
    return f ? FormatDateTime(QStringLiteral("yyyy.mm.dd."), f->AsDateTime()) : QString();
}

QString NyomtatvaSz()
{
    return QStringLiteral("Nyomtatva: ") + FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn:ss"), Now());
}

QString FscMegorzes(const TDataSet* Taska)
{
    const TField* f = MezoE(Taska, "szallitas");
    if (!Log(Taska, "fsc") || !f)
        return QString();
    // IncMonth keeps the day within the target month: 2024.02.29 gives 2029.02.28.
    return FormatDateTime(QStringLiteral("yyyy.mm.dd"), IncMonth(f->AsDateTime(), 60)) +
           QStringLiteral("-ig nem szabad megsemmisíteni");
}

QString FelhasznaloNev(int Kod)
{
    return RiportElemek::FelhasznaloNev(Kod);
}

}  // namespace TaskaLapElemek

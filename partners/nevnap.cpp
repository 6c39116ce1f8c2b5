/*
 * Keeps the calendar as an ordered list of pairs, a "mmdd" key and the names of that day, and
 * searches it both ways: by date for names and by name for dates. One shared list is read at first
 * use and serves the dialog. The dialog asks it for the days of the chosen first name, gets them
 * as one comma-separated text and splits that again to fill its day combo.
 */
#include "partners/nevnap.h"

#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

// Q_INIT_RESOURCE has to stand in a function outside any namespace, which is why this is not part
// of Nevnap. Without the call the table could be missing when the resource is linked from a static
// library.
static void InitNevnapResource()
{
    Q_INIT_RESOURCE(nevnap);
}

void TNevnap::Betoltes(const QByteArray& Ansi)
{
    // "0103=Anna,Béla" gives the key "0103" and the rest as one text. Four digits are required,
    // but they are not checked to be a date.
    static const QRegularExpression sor(QStringLiteral("^(\\d{4})=(.+)$"));
    QList<QPair<QString, QString>> sorok;
    const QStringList l = codepage::DecodeAnsi(Ansi).split(QStringLiteral("\r\n"));
    for (const QString& s : l) {
        if (s.isEmpty())
            continue;
        const QRegularExpressionMatch m = sor.match(s);
        if (!m.hasMatch())
            throw Exception(QStringLiteral("Hibás névnap sor: %1").arg(s));
        sorok.append({m.captured(1), m.captured(2)});
    }
    // The lines are collected apart and taken over only here, so a bad line raises without
    // touching the list loaded before.
    FSorok = std::move(sorok);
}

void TNevnap::BetoltesFajlbol(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("A névnap lista nem olvasható: %1").arg(FileName));
    Betoltes(f.readAll());
}

QString TNevnap::MaiNevnapok(const QDate& Datum) const
{
    // The year plays no part: 3 January of any year gives "0103".
    const QString kulcs = Datum.toString(QStringLiteral("MMdd"));
    for (const auto& [k, nevek] : FSorok)
        if (k == kulcs)
            return nevek;
    return {};
}

QString TNevnap::NevnapDatumok(const QString& Keresztnev) const
{
    // An empty text is in every line, but stands for no name.
    if (Keresztnev.isEmpty())
        return {};
    const QString keresett = Keresztnev.toLower();
    QStringList kulcsok;
    // The text may stand anywhere in the day's names, so "anna" also finds a day with "Marianna".
    // A day is listed once, however many of its names match.
    for (const auto& [k, nevek] : FSorok)
        if (nevek.toLower().contains(keresett))
            kulcsok << k;
    return kulcsok.join(QLatin1Char(','));
}

namespace Nevnap {

namespace {
std::unique_ptr<TNevnap> FLista;
}

QString AdatFajl()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/adatok/nevnap.txt");
}

TNevnap& Lista()
{
    if (!FLista) {
        InitNevnapResource();
        auto l = std::make_unique<TNevnap>();
        const QString fajl = AdatFajl();
        // An existing data file is preferred, and if it cannot be read the error is raised, with
        // no fall back to the built-in table. FLista is set only after a full load, so a failed
        // one is tried again at the next call. The returned reference is valid until
        // ListaFelszabaditas.
        l->BetoltesFajlbol(QFile::exists(fajl) ? fajl : QStringLiteral(":/partners/rsnevnap"));
        FLista = std::move(l);
    }
    return *FLista;
}

void ListaFelszabaditas()
{
    FLista.reset();
}

QString NapSzoveg(const QString& Kulcs)
{
    return Kulcs.left(2) + QLatin1Char('.') + Kulcs.mid(2, 2);
}

}  // namespace Nevnap

TNevnapForm::TNevnapForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Reads the list before the dialog is built, so a read error comes up here and not while the
    // user is choosing.
    Nevnap::Lista();
    Init();
}

TNevnapForm::~TNevnapForm() = default;

void TNevnapForm::Init()
{
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(cbKeresztnev, &QComboBox::currentTextChanged, this, [this] { KeresztnevChange(); });
}

void TNevnapForm::KeresztnevChange()
{
    cbNap->clear();
    const QString datumok = Nevnap::Lista().NevnapDatumok(cbKeresztnev->currentText());
    if (datumok.isEmpty())
        return;
    const QStringList l = datumok.split(QLatin1Char(','));
    for (const QString& k : l)
        cbNap->addItem(Nevnap::NapSzoveg(k));
    // A single day is selected at once. With several the selection is removed on purpose, since a
    // combo selects its first entry by itself when filled from empty.
    cbNap->setCurrentIndex(l.size() == 1 ? 0 : -1);
}

namespace Nevnap {

bool NevnapValasztas(const QString& Nev, QString& Keresztnev, QString& Nap)
{
    std::unique_ptr<TNevnapForm, TFormDeleter> f(CreateForm<TNevnapForm>(nullptr));
    const QStringList szavak = Nev.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    {
        // Filling the combo would start a search at each change; with the signals held back, the
        // one call below does it once. Hungarian names put the family name first, so for "Minta
        // Anna" the second word, "Anna", is selected.
        const QSignalBlocker b(f->cbKeresztnev);
        f->cbKeresztnev->addItems(szavak);
        f->cbKeresztnev->setCurrentIndex(szavak.size() >= 2 ? 1 : (szavak.isEmpty() ? -1 : 0));
    }
    f->KeresztnevChange();
    if (f->ShowModal() != mrOk)
        return false;
    Keresztnev = f->cbKeresztnev->currentText();
    Nap = f->cbNap->currentText();
    return true;
}

}  // namespace Nevnap

#pragma once
// The HTML letter builder of every business letter: one table row per entry,
// each row optionally stored in table tervixlevel so that a sent letter can
// be shown again as it was; the letter dictionaries (table szotaral) and the
// small routines around stored letters.
//
// The builder emits HTML: the texts handed to it are HTML fragments. Callers
// escape plain values (names, addresses, notes) before passing them.

#include "framework/tervixquery.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TTervixLevelAlairoRecord {
    QString AlairoNev, AlairoBeosztas, AlairoTel, AlairoTel2, AlairoEmail, AlairoHTML;
    QString Alairo2Nev, Alairo2Beosztas, Kelt;
};

class TTervixLevel {
public:
    TTervixLevel();
    ~TTervixLevel();
    TTervixLevel(const TTervixLevel&) = delete;
    TTervixLevel& operator=(const TTervixLevel&) = delete;

    // The entries, and the letter's HTML: the entries joined by line feeds.
    const QStringList& Strings() const { return FSorok; }
    int Count() const { return int(FSorok.size()); }
    QString Text() const;
    // Replaces the entries with the lines of the text (split at line feeds).
    void SetText(const QString& Text);
    // Appends an entry that is not stored in tervixlevel.
    void Hozzaadas(const QString& aHTML) { FSorok << aHTML; }

    bool KellSpacer() const { return FKellSpacer; }
    void SetKellSpacer(bool Value) { FKellSpacer = Value; }
    const QString& Leveltipus() const { return FLeveltipus; }
    int Levelkod() const { return FLevelkod; }
    bool Mentessel() const { return FMentessel; }

    void SzotarFeltoltes(const QString& aSzotarLista);
    QString Szotar(const QString& aCimke) const;
    QString SzotarDatum() const;

    void Spacer(int aColSpan);
    void FejlecLogoval(const QString& aTitle, int aCegkod);
    void Iktatoszam(const QString& aSzoveg);
    void Cegnev(const QString& aSzoveg);
    void Megszolitas(const QString& aSzoveg);
    void NagySzoveg(const QString& aSzoveg);
    void BelsoTablaKezd(const QString& aStyle);
    void SimaBelsoTablaKezd(const QString& aStyle);
    void CimSorSpacerrel(const QString& aSzoveg, const QString& aClass);
    void LeirasSorSpacerrel(const QString& aSzoveg, const QString& aClass);
    // The label is looked up in the translation list as it stands; the
    // translation is escaped.
    void AdatSorSpacerrel(const QString& aCimke, const QString& aSzoveg, const QString& aCimkeClass,
                          const QString& aAdatClass);
    void ArSorSpacerrel(const QString& aCimke, const QString& aSzoveg, const QString& aCimkeClass,
                        const QString& aAdatClass);
    void LinkSor(const QString& aSzoveg, const QString& aClass);
    void UresSor(int aColSpan);
    void Egyedisor(const QString& aSzoveg);
    void BelsoNagySzoveg(const QString& aSzoveg, const QString& aClass, int aColSpan);
    void BelsoTablaVege();
    void Udvozlet(const QString& aSzoveg);
    void FelhasznaloAlairas(int aKod);
    void Alairas();
    void LevelVege();
    void SorMentes(const QString& aSortipus, const QString& aCimkestyle, const QString& aAdatStyle,
                   const QString& aCimke, const QString& aAdat, const QString& aHTML, int aColSpan);
    void ResetLevel(const QString& aLeveltipus, int aLevelkod);
    bool LevelBetoltes(const QString& aLeveltipus, int aLevelkod);

    TTervixLevelAlairoRecord AlairasAdat;

private:
    void SpacerHaKell();
    QStringList FSorok;
    bool FKellSpacer = true;
    QStringList FSzotar;
    QString FLeveltipus;
    int FLevelkod = -1;
    bool FMentessel = false;
};

// The dictionary of one letter language (rows of szotaral of one code).
class TTervixLevelSzotar : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixLevelSzotar(QObject* AOwner = nullptr);
    ~TTervixLevelSzotar() override;
    int Szotarkod() const { return FSzotarkod; }
    void SetSzotarkod(int Value);
    bool Magyar() const { return FMagyar; }
    void SetMagyar(bool Value) { FMagyar = Value; }
    // The translation of a Hungarian word; an unknown word is asked for
    // (unless ANincsUj or Magyar) and stored.
    QString Szo(const QString& be, bool ANincsUj);

private:
    int FSzotarkod = -1;
    bool FMagyar = false;
};

namespace TervixLevel {

// Settings of the signature, written from the options when the job-costing
// data module opens.
extern QString LevelAlairasSablon;
extern QString LevelEmailPrefix;
extern QString LevelTelefonPrefix;
extern QString DefaultLevelEmailCim;
QString DefaultAlairasSablon();


QString NevBehelyettesites(const QString& aSzoveg, const QString& aNev);
QString HTMLLevelSzoveg(const QString& aLeveltipus, int aLevelkod);
void HTMLLevelMegjelenites(const QString& aLeveltipus, int aLevelkod);
QString ColspanAttributum(int aColSpan);

}  // namespace TervixLevel

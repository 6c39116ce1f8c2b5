#pragma once
// User-defined forms: the field kinds, the description and value records of
// one field, the shared look-ups (kind checks, opening a form or a type,
// pictures of fixed-picture fields), the value handler of one field of one
// form (TMBUR_DB_Muvelet_Seged) and the data module of the fixed contents
// with its picture cache (Tdm_MBUrlap).

#include <QObject>
#include <QString>
#include <QVariant>

class QImage;
class QIODevice;
class TClientDataSet;
class TDataSet;
class TTervixQuery;

// The description of one field of a form type.
struct TMBURMezoLeiro {
    quint32 Kod = 0;
    QString Nev;
    QString Mezo_Tipus;
    QString Leiras;
    bool Kotelezo = false;
    quint32 UrlapTipus_Kod = 0;
    quint32 Sorrend = 0;
    QString LU_Szulo_Nev;
    QString mezonev;
};

// One field value. Empty: VanErteke false, both variants unassigned.
struct TMBUR_DB_Muvelet_Seged_Ertek {
    bool VanErteke = false;
    QVariant Kodja;
    QVariant Erteke;
};

// The shared, read-only table of the twelve field kinds (kod, nev, mezo,
// lista), built on first use.
TClientDataSet* MBUrlapMezoTipusok();
// A new copy of the kind table owned by aOwner (the windows keep their own).
TClientDataSet* MBUrlapMezoTipusTablaLetrehozasa(QObject* aOwner);
// Raises "Érvénytelen típus ("<kind>")!" for a kind not in the table.
void MBUrlapMezoTipusEllenorzes(const QString& aTipus);
void MBUrlapMezoTipusAdatai(const QString& aTipus, QString& oMezo, bool& oLista);
// The kind's display name; empty for an unknown kind.
QString MBUrlapMezoTipusNev(const QString& aTipus);
bool MBUrlapIsLista1(const QString& aTipus);
bool MBUrlapIsListaEdit1(const QString& aTipus);
// The fixed kinds (fiximg, fixurl, fixszoveg) store nothing per form.
bool MBUrlapFixTipus(const QString& aTipus);

void MBUrlapLeiroBetoltes(TDataSet* aDS, TMBURMezoLeiro& oLeiro);
void MBUrlapUrlapMegnyitas(int aUrlap_Kod, TTervixQuery* aQuery);
void MBUrlapTipusMegnyitas(int aUrlapTipus_Kod, TTervixQuery* aQuery);

// Decodes a picture of the kind the extension names; an unknown or empty
// extension leaves it empty silently, a decoding error is logged and shown.
void MBUrlapKepBetoltesStreambol(QIODevice& aStream, const QString& aExt, QImage& aPict);
void MBUrlapKepBetoltesMezobol(TDataSet* aDS, QImage& aPict);

// The value of one field of one form in mbur_adat.
class TMBUR_DB_Muvelet_Seged : public QObject {
    Q_OBJECT
public:
    explicit TMBUR_DB_Muvelet_Seged(QObject* aOwner = nullptr);

    const TMBURMezoLeiro& Leiro() const { return FLeiro; }
    void SetLeiro(const TMBURMezoLeiro& aLeiro) { FLeiro = aLeiro; }

    // aAdatQuery is shared by every field of one form: it is reopened only
    // when the form changes. The look-up queries are not used.
    bool Betoltes(int aUrlap_Kod, TTervixQuery* aAdatQuery, TTervixQuery* aLookupQuery1,
                  TTervixQuery* aLookupQuery2, TMBUR_DB_Muvelet_Seged_Ertek& oErtek);
    // Leaves at most one row of the form and field; none without a value.
    void Elmentes(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek, TTervixQuery* aUpdateQuery);

private:
    bool FBetoltve = false;
    int FUrlap_Kod = 0;
    TMBURMezoLeiro FLeiro;
};

// The fixed contents of the fields; one per process.
class Tdm_MBUrlap : public QObject {
    Q_OBJECT
public:
    explicit Tdm_MBUrlap(QObject* aOwner = nullptr);
    ~Tdm_MBUrlap() override;

    // True when the picture had to be read from the database. The first
    // form asks the field's time stamp; the second takes the stamp the
    // caller already read with the field row, so an unchanged picture costs
    // no database round trip.
    bool Fix_Kep_Betoltese(int aTulajdonsag_Kod, QImage& aPict);
    bool Fix_Kep_Betoltese(int aTulajdonsag_Kod, const QVariant& aModDate, QImage& aPict);
    bool Fix_URL_Betoltese(int aTulajdonsag_Kod, QString& vFix_URL);
    bool Fix_Szoveg_Betoltese(int aTulajdonsag_Kod, QString& vFix_URL);

    TClientDataSet* c_fix_kep_cache;
    TTervixQuery* q_tulinfo;
};

Tdm_MBUrlap* MBUrlapDataModule();

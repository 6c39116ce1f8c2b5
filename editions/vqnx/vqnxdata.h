#pragma once
// The VQNX edition's costing data (installations 488, 489, 10488): the
// master data the costing reads from the customer engine's tables, and the
// article-number lines a calculation turns into for the engine: a chain of
// semi-finished products per part with the materials, inks, production
// tools and linked products each consumes.

#include "platform/core/exceptions.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TClientDataSet;
class TDataSet;
class TForm;
class TTervixQuery;

// An error of the edition's costing that names what is wrong (a used-up
// number sequence, a production tool that contains itself).
class EVQNXHiba : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EVQNXHiba"); }
};

class TVQNXData;

enum TKZWMennyisegTipus { kzwmtipNormal, kzwmtipOFKU };

// The cost line being assembled.
struct TKtgtetel {
    int tag = 0;
    int parentkod = 0;
    int muvelet = 0;   // 1 operation, 2 pre-cut paper, 3 pre-cut pass-through, 7 material, 8 subcontracting
    double mennyiseg = 0;
    QString nev;
    QString Megjegyzes;
    double perdb = 0;
    double ar = 0;
    double total = 0;
    QString me;
    bool kulonar = false;
    double ora = 0;
    double ear = 0;
    QString tagnev, leiras;
    QString cikkszam;
    double norma = 0;
    double normaido = 0;
    double atadni = 0;
    int ktghely = 0;
    int raktar = 0;
    int gepkod = -1;
    int human1kod = -1, human2kod = -1, human3kod = -1;
    int human1db = 0, human2db = 0, human3db = 0;
    int human1resz = 0, human2resz = 0, human3resz = 0;
    QString elozofelkeszcikkszam;
    int ElozoFelkeszVagas = 0;
    int masterkod = 0;
    bool Fix = false;
    double KZWMennyiseg = 0;
    double KZWRefMennyiseg = 0;
    bool keszcikkszam = false;
    int kepszam = 0;
    bool nemfeladott = false;
    bool vagott = false;
    QString alapcikkszam;
    double x = 0, y = 0;
    double suly = 0;
    int alvkod = -1;
    double alvar = 0;
};

namespace VQNXData {

// x cut to two decimals with a tolerance of one hundredth.
double KetTizedesreVag(double x);
// Left-padded with "0" to Hossz characters, or cut to its first Hossz.
QString Illesztett(const QString& Resz, int Hossz);
// The part's prefix: EloElo + "F" + product + "-" + the type's part fitted to 2 + "-".
QString CikkszamElotag(const QString& EloElo, const QString& Termek, const QString& Cikkszamhoz);
// The sequence character of the n-th semi-finished number of a code in a
// chain: "1" to "8", "X" for the ninth; a tenth raises.
QString SorszamKarakter(int N, const QString& Kod);
// The stub of an article number: the first "EAA", then the first "FAA",
// becomes "AA"; with an "X" in it, from its last "-" on is dropped.
QString Csonk(const QString& Cikkszam);
// The name of a line, at most 40 characters: the product name cut to what
// the short name (or the first 12 of the name), with the part's name part
// in front, leaves.
QString CikkNev(const QString& TermekNev, const QString& TagCikknevbe, const QString& RovidNev, const QString& Nev);

// The program's one instance, made at first use; FreeGlobal drops it.
// Edits the row AKod of a built-in list in the dialog f over its query q:
// -1 appends a row of part ATag and kind ATipus; a missing row is an error
// message. OK posts, anything else cancels; true when posted.
bool BeepuloSzerkesztes(TForm* f, TTervixQuery* q, int ATag, int ATipus, int AKod);

// The built-in items of part :kod with their names, in their order.
QString BeepuloSQL();

TVQNXData* Global();
void FreeGlobal();

}  // namespace VQNXData

class TVQNXData : public QObject {
    Q_OBJECT
public:
    // Reads the options, opens the master queries and hands the user's
    // engine name (else the user name) to the engine link.
    explicit TVQNXData(QObject* AOwner = nullptr);
    ~TVQNXData() override;

    // The option values (-1 when unset): the cost types of cutting and of
    // pre-cutting the paper.
    static int VagasKod, TisztaVagasKod;

    TTervixQuery *VQNXGepkateg, *VQNXMuvelet, *Gepcikk, *VqnxKtghely, *VQNXHuman, *VQNXGepRezsi, *FAnyagCikkek,
        *TagBeepulo, *Gyartoeszkoz, *Festekek, *GYEKomponensek;
    // q, opened when it is not yet (the human and machine rates).
    static TTervixQuery* Nyitva(TTervixQuery* q);
    TClientDataSet* mdVQNXCikkszamok;
    TClientDataSet* mdVQnxCikkszamSeged;

    TKtgtetel FKtgtetel;
    int FFelkeszszam = 0;
    QString FAktualisCikkszam, UtolsoFelkeszCikkszam, OFKUCikkszam;
    QString VQNXCikkszamelo, VQNXTagCikknevbe;
    QString TermekCikkszam = QStringLiteral("0201-0007"), TermekCikkszamElo, TermekCikkszamEloElo;
    QString TermekCikkNev = QStringLiteral("PRÓBA");
    // The part type's unit of its semi-finished products (set with the prefix).
    QString TipusMe;
    TDataSet* FdsMunka = nullptr;
    TDataSet* dsTag = nullptr;
    TDataSet* dsTagKtg = nullptr;
    // Where the error boxes of the line building go (the error box by
    // default; tests record them).
    std::function<void(const QString& Szoveg)> HibaUzenet;

    void Init();
    void KtgTetelTorles();
    void AddKalklapsor(TKtgtetel& AKtgtetel, QString AStyle);
    void AddLinksor(const TKtgtetel& ALinktetel);
    void AddLink(const QString& ACikkszam, const QString& Anev, bool AFix, double ARefMennyiseg, double AMennyiseg);
    // The prefix and name part of dsTag's part from its part type.
    void CikkszamElotagBeallitas();
    QString GetVQNXFelkeszCikkszam(const QString& aKod, int AKtghely, int ARaktar, int AMasterkod, int AKepszam);
    QString CikkNevKepzes(const QString& RovidNev, const QString& Nev) const;
    QString CikkszamCsonk(const QString& ACikkszam) const;
    // x increased by the calculation's and the part's loss percentages.
    double VeszteseggelNovelt(double x) const;
    // One operation line from the current row of VQNXMuvelet: hours from
    // its norm, the machine rate (of the work centre when one is given) and
    // up to three labour kinds by their shares.
    void AddVQnxMuveletSor(int ATagkod, double AMennyiseg, const QString& AMe, int AKtghely, bool AFix,
                           TKZWMennyisegTipus AKZWMennyisegTipus, const QString& AKulonMunkahely);
    // The articles and operations attached to a cost type; false when an
    // operation article is unknown (said; the later rows are left).
    bool AddVQNXGepCikk(int AGepkod, double AMennyiseg, int ATag, int AKtghely, bool APotszam,
                        TKZWMennyisegTipus AKZWMennyisegTipus);
    // The forms and machine operations of the part ATag (its machine and
    // machine category read from their tables).
    void AddVQNXGepMuveletCikkszamok(TDataSet* ATag);
    // The lines of a part's cost rows DS (AMuvelet 1: operations, 4: the
    // rest, 2 and 3: all, the built-in items first): a semi-finished product
    // linked to the chain's last one, the material, the attached operations
    // and production tools.
    void AddKtg(int kod, TDataSet* DS, int AMuvelet, int AMasterkod, int AKepszam);
    // The calculation's OFKU product; its article number, empty without one.
    QString CreateOFKU();
    // The lines of dsTag's built-in items: articles and the last product of
    // another chain as materials, production tools with their structures.
    void Addbeepulo();
    // The lines of dsTag's inks (kg, with losses; per 1000 gross sheets).
    void AddFestekek();
    // The lines of a production tool: the tool, its structure rows, then
    // each nested tool once. A tool that contains itself raises before any
    // line is added.
    void AddGyartoEszkoz(const QString& ACikkszam, int ADb, bool AFeladni);

    // The prices of a calculation's papers, pass-through papers, inks,
    // built-in articles and material rows from the customer engine, in
    // forints, in one transaction. Failed articles keep their price and are
    // listed in one question at the end; "Nem" undoes the refresh.
    void KZWArakFrissitese(int AMunkakod);

    // The article-number lines of a whole calculation for the product
    // sheet: every part of technology 5 or 7 in chain order, then the
    // finished product named ATermekcim.
    void _PrepareVQNXTermeklap(TDataSet* dsMunka, const QString& ATermekcim);
    // The lines of dsTag's current part.
    void VQNXIves();
    // Pass-through sheets of dsTag's part (a count, or a percent of the
    // gross sheets with losses).
    double Ateresztoivszam() const;

    // The cost-list hooks: emptied before the parts, the finished product's
    // line ("K" + product) after them.
    void KalklapCim(int Pld);

private:
    // The rows the parts' lines read from one table (cost rows, inks,
    // built-in items, machines, machine categories, part types, cost types,
    // papers, machine articles, subcontractors), by the key of a part, a
    // machine or a type. While a sheet is prepared each is read once for
    // all parts of the calculation and shown by key; else by its own
    // statement for each key.
    class TReszTabla;
    std::vector<std::unique_ptr<TReszTabla>> FReszTablak;
    TReszTabla *FTagKtgk, *FFestekek, *FBeepulok, *FGepek, *FGepkategek, *FTagtipusok, *FKtgk, *FPapirok,
        *FGepcikkek, *FAlvallalkozok;
    // Opens every table for the parts of calculation Munka (AOfku and
    // TisztaVagasKod cost types besides the cost rows'); Egyenkent goes back.
    void ReszekEgyben(int Munka, int AOfku);
    void ReszekEgyenkent();
    // The constructor's steps.
    void Lekerdezesek();
    void MemoriaTablak();
    QString SajatFelkesz();
    QString ElovagottPapir();
    QString ElovagottAtereszto();
    void PapirSor();
    void AteresztoSor();
    void GyartoEszkozSorai(const QString& ACikkszam, int ADb, bool AFeladni, QStringList& Ut);
    void Ellenorzes(const QString& ACikkszam, QStringList& Ut);
};

#pragma once
// What the customer layouts print beyond the common invoice layout, beside
// the layout table: the firm's logos and fixed lines by company, a header
// box of their own, a further line under an item's name, pre-printed
// stationery, the footer in the body, the issuing user, the accounting
// postings on copies. Every other layout prints the common layout as it is.
//
// The firm data are the installation's configuration, in the options
// table: logo n is the picture "Szamla.Kibocsato.Logo<n>", a fixed line
// the text "Szamla.Kibocsato.<name>".

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TDataSet;

namespace szamlaviselkedes {

// A header box: the Hungarian caption, the second-language caption and the value.
struct TFejDoboz {
    const char* Magyar;
    const char* Alap;
    std::function<QString()> Ertek;
};

// The column hider: the header boxes that stay when the copy-number box is
// hidden, spread over the width of the item captions.
class TSzamla_Sorszam_Column_Eltunteto {
public:
    struct TInfo {
        TFejDoboz Keret;
        double X = 0, W = 0;
    };
    void Add_Keret(const TFejDoboz& Doboz, double W);
    void Insert_Keret(int Pos, const TFejDoboz& Doboz, double W);
    // Each box keeps its share of the width left beside the gaps; the first
    // starts at 0, each next one a gap after the one before.
    void Igazitas(double Koz, double Teljes);
    std::vector<TInfo> Keretek;
};

QImage KibocsatoLogo(int Szam);
QString KibocsatoSor(const QString& Nev);

class TViselkedes {
public:
    // A logo printed for the listed companies (none listed: every other one).
    struct TLogo {
        int Szam;
        std::vector<int> Cegek;
    };
    // A fixed line printed for the listed companies (none listed: all).
    struct TSor {
        const char* Nev;
        std::vector<int> Cegek;
    };
    TViselkedes() = default;
    TViselkedes(std::vector<TLogo> Logok, std::vector<TSor> Sorok);
    virtual ~TViselkedes() = default;
    // The logos of the company index, left to right.
    virtual std::vector<int> Logok(int CegIndex, TDataSet* Fej) const;
    virtual QImage LogoKep(int Szam) const { return KibocsatoLogo(Szam); }
    // The firm's fixed lines under the issuer header, and the most any
    // company has (the header makes room for them).
    virtual QStringList FixSorok(int CegIndex) const;
    virtual int FixSorokSzama() const;
    // Pre-printed stationery: only the data print.
    virtual bool EloreNyomott() const { return false; }
    // The title (Alap: the common layout's).
    virtual QString Cim(TDataSet* Fej, const QString& Alap) const;
    // The seller tax number's caption (Alap: the common one).
    virtual QString AdoszamFelirat(const QString& Alap) const { return Alap; }
    // The closing text and the copies line in a band after the free text
    // instead of the page footer; Felirat: the copies line carries the
    // footer's caption (else only the page).
    virtual bool LablecTorzsben(bool& Felirat) const;
    // The maker's line of the footer.
    virtual QString KeszitoSor(TDataSet* Fej, const QString& Alap) const;
    // Lines after the free text (the issuing user's block).
    virtual QStringList KiallitoBlokk(TDataSet* Fej) const;
    // Lines under the buyer's tax number.
    virtual QStringList VevoSorok(TDataSet* Fej) const;
    // The accounting postings printed on copies.
    virtual bool KontirSav() const { return false; }
    // The items' statistical-code column prints.
    virtual bool VtszOszlop() const { return true; }
    // An items' column of the accounting code (kontir) beside the name.
    virtual bool KontirOszlop() const { return false; }
    // The seller's bank line prints.
    virtual bool BankSor() const { return true; }
    // The issuer's name line prints (off where the logo carries the name).
    virtual bool NevSor() const { return true; }
    // The issuer lines of the company index as the layout shows them (a
    // layout may blank a line for a company).
    virtual void KibocsatoSorok(int CegIndex, QStringList& Sorok) const;
    // The header boxes in print order (Fej: the bound head, may be null).
    virtual void FejDobozok(std::vector<TFejDoboz>& Dobozok, const std::function<TDataSet*()>& Fej) const;
    // The boxes of the hider, which a layout may add to; false leaves the
    // header as designed, the copy-number box shown.
    virtual bool SorszamOszlopKeretek(TSzamla_Sorszam_Column_Eltunteto& Eltunteto,
                                      const std::function<TDataSet*()>& Fej) const;
    // The text printed as the current item's name.
    virtual QString TetelNev(TDataSet* Tetel, const QString& Nev) const;
    // The name of the issuer header's label of a line (empty: unnamed).
    virtual QString KibocsatoCimke(int) const { return {}; }
    // The left edge of the buyer's tax number (negative: the buyer block's).
    virtual double VevoAdoszamX() const { return -1; }
    // The type size of the free text, the closing text and the footer (0: each its own).
    virtual double LablecPont() const { return 0; }

private:
    std::vector<TLogo> FLogok;
    std::vector<TSor> FSorok;
};

// The posting line of an invoice (the SaldoSoft postings): the receivable
// account, then per item category "(T/K revenue) net (T/K VAT) VAT".
QString KontirSzoveg(int SzamlaKod);

// The behaviour of a layout class.
const TViselkedes& Viselkedes(const QString& Osztaly);

}  // namespace szamlaviselkedes

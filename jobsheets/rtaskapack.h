#pragma once
// The job-bag sheet of the packaging print shops and what the sheets built
// like it (the security printer's and the cliché edition's) share: the
// page, the head, the print log, the dies, the related job bags and the
// closing block.

#include "jobsheets/tervixtaskabaseform.h"

#include <QStringList>

#include <map>
#include <memory>

class TQRBand;
class TQRLabel;
class TQRSubDetail;
class TQRTextPropsContList;
class TTervixQuery;

namespace TaskaLapKozos {
struct TLap;
}

// The body the packaging-family sheets share. The queries a sheet does not
// have stay null.
class TRTaskaPackAlap : public TTervixTaskaBaseForm {
    Q_OBJECT
public:
    ~TRTaskaPackAlap() override;

    TQuickRep* Report() override { return FReport; }
    TDataSet* TaskaSQL() override;
    void UnPrepare() override;

    // Section-title style: white on black with NegativCimek, else near-black.
    static void SzekcioCimSzinezes(TQRLabel* Label);
    // The installations of the 369 and 379 families.
    static bool Csalad369vagy379();

    TQuickRep* FReport;
    TTervixQuery *FTaskaSQL = nullptr, *TagSQL = nullptr, *ktgsql = nullptr, *StancSQL = nullptr,
                 *KasirSQL = nullptr, *Taskacikkek = nullptr, *AltaskaSQL = nullptr;
    QStringList FLog;

protected:
    explicit TRTaskaPackAlap(QObject* AOwner);

    TTervixQuery* Lekerdezes(const char* Nev, const QString& SQL);
    // The head query; Partner: further partner columns.
    static QString FejSQL(const QString& Partner = QString());
    static QString AltaskaSzoveg();
    TaskaLapKozos::TLap Lap();

    // Prepare: the start line, closing, the stamps, the head and the related
    // job bags; false for an unknown number. NyomtatasIdo: the printing
    // time may print.
    bool FejMegnyitas(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv,
                      bool NyomtatasIdo);
    // The parts, dies, cost lines, laminations and articles.
    void TagokMegnyitasa();
    // Before and after each rendering.
    void ElokeszitesKezdete();
    void ElokeszitesVege();
    void NyomtatasVege();

    // Page items, page header and footer, the title band and its child
    // bands (Fejlec2, VIP, HACCP, FSC, the job bag's note).
    void FejSavok(bool Fejlec2);
    // Production lines of the job: machine start, numbering, strict
    // numbering.
    void GepinditasSavok(TQRSubDetail* Master = nullptr);
    // The dies; KotesJegyzet: the binding note and the subcontracting note
    // after them.
    void SzerszamSavok(bool KotesJegyzet);
    // The imprint lines, its note and the problem contact, under the names
    // the sheet gives them.
    void ImprimalasSavok(const char* ImpNev, const char* MemoNev, const char* ProblemaNev);
    // The closing block; Tobblet: the overrun line at every installation;
    // Ajanlat: the starting quote line.
    void ZaroSavok(bool TobbletMindig, bool Ajanlat);

    std::unique_ptr<TQRTextPropsContList> FJellemzokList;
    std::map<int, QString> FTagNevek;   // display name by part code
    TQRLabel* FFolyt = nullptr;
    class TQRPrintable* FNyomtatasIdo = nullptr;
};

// The packaging sheet (5099, 6078): materials with lamination, laminated
// materials and recipes, production per part with its picture and cost
// lines, dies, articles, related job bags, packing and delivery.
class TRTaskaPackForm : public TRTaskaPackAlap {
    Q_OBJECT
public:
    explicit TRTaskaPackForm(QObject* AOwner = nullptr);
    ~TRTaskaPackForm() override;

    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // The part's second line: its own size or its own copies.
    QString TipusMasodikSor() const;

    TTervixQuery *flxkasiranyag, *Recept;

private:
    void FormCreate();
    void AnyagSavok();
    void GyartasSavok();
};

#pragma once
// What the cost-list frame does, without the frame: the item tree of the
// cost-item master and the operations on the cost lines, tools and
// materials of one owner (a job part or a whole job).

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TDataSet;
class TDataSource;
class TTervixQuery;

// One node of the item tree, in the order the tree shows them.
struct TKtgFaElem {
    QString Nev;
    QString Hint;
    int Kod = -1;        // item or template code; -1 for a group node
    bool Sablon = false; // a cost template (its rows are added)
    int Kep = 0;         // state image: 1 group, 2 template group, 0 item
    int Szulo = -1;      // index of the parent node; -1 at the top
};

// An article of the customer system's article list.
struct TKZWCikkRecord {
    QString Cikkszam, Nev, MaxDeviza;
    double MaxAr = 0, X = 0, Y = 0, Suly = 0;
    int Artipus = 0;   // 26: priced per sheet
};

namespace KtgListaAdatok {

// The boolean column of ktg that selects the items offered: "tag" or
// "termek", in any case; anything else raises.
QString SzuroOszlop(const QString& Filter);
// The cost-line table: "tagktg" or "munkaktg", in any case; anything else
// raises.
QString KtgTabla(const QString& Tabla);

// The nodes of the item tree: the active items of technology Techkod
// grouped by their dictionary group (group order, then name); -1 takes every
// item of the filter's column and adds the cost templates last. Raises
// "Ismeretlen node = " + group for an item whose group node is missing.
std::vector<TKtgFaElem> KtgFaElemek(const QString& Filter, int Techkod);

// The broker-material picker on the current material row (new or change).
extern std::function<bool(TDataSet* Anyag, bool Uj)> BrokerAnyagProc;

}  // namespace KtgListaAdatok

// The cost lines (and the tools and materials) of one owner.
class TKtgListaAdatok : public QObject {
    Q_OBJECT
public:
    // Filter and Tabla as SzuroOszlop and KtgTabla take them.
    TKtgListaAdatok(const QString& Filter, const QString& Tabla, QObject* AOwner = nullptr);
    ~TKtgListaAdatok() override;

    const QString& Filter() const { return FFilter; }
    const QString& Tabla() const { return FTabla; }
    // "select * from <table> where kod = :kod order by id", key id, with the
    // calculated remark figyelleiras.
    TTervixQuery* KtgQuery() const { return FKtg; }
    TDataSource* KtgSource() const { return FKtgSource; }
    // The tools of the part (parameter tagkod) and the materials of the job.
    TTervixQuery* TagStanc() const { return FTagStanc; }
    TDataSource* TagStancSource() const { return FTagStancSource; }
    TTervixQuery* Munkaanyag() const { return FMunkaanyag; }
    TDataSource* MunkaanyagSource() const { return FMunkaanyagSource; }

    int Masterkod() const { return FMasterkod; }
    bool Munka_enabled = false;
    // The host's part row (none for a job): the tool card and the size
    // search read it.
    TDataSet* dsTag = nullptr;

    // Binds to an owner: its cost lines reopened.
    void Megnyitas(int AMasterkod);
    // A pending edit of the cost lines posted.
    void SaveKtgDS();
    // Posts and closes everything.
    void Lezaras();

    // Each returns true when it changed what it names; failures are shown
    // and leave the rows as they were in the database.
    // An item or a template (its rows in order, all or none); nothing for a
    // group node or while the owner is locked.
    bool Felvesz(const TKtgFaElem& Elem);
    // A line of its own ("Egyéb"): through the article picker on the 488
    // family, else through the "Egyéb művelet" dialog.
    bool Egyeb();
    // "Töröl" and the Delete key: the current line, without a question.
    bool Torles();
    // "Másol": a copy of the current line.
    bool Masolas();
    // "Végére": the current line moves to the end of the id order (a copy
    // and the source's delete, both or neither).
    bool Vegere();
    // The subcontractor offer into the current line (with the materials
    // when AnyagokkalIs).
    bool AlvallalkozoiAjanlat(bool AnyagokkalIs);

    // The tools of the part.
    void SzerszamMegnyitas(bool Kenyszer);
    bool SzerszamUj();
    bool SzerszamModositas();
    bool SzerszamKereses();
    bool SzerszamTorles();

    // The materials of the job.
    void AnyagMegnyitas(bool Kenyszer);
    bool AnyagUj();
    bool AnyagModositas();
    bool AnyagMasolas();
    bool AnyagTorles();

    // After a change of the cost lines through Felvesz, Egyeb, Torles or
    // Masolas (the parts-changed flag is set first); after a tools change.
    std::function<void()> OnValtozott;
    std::function<void()> OnSzerszamValtozott;

private:
    void Valtozott();
    // Runs Muvelet; an error is shown and the query reopened on Kulcs.
    bool Vedett(TTervixQuery* Query, const QString& KulcsMezo, const std::function<bool()>& Muvelet);
    bool SzerszamFelvetel(int Szerszam, bool Uj);
    bool SzerszamKartya(bool Modositas);
    bool AnyagSzerkesztes(bool Uj);
    void KtgCalcFields(TDataSet* DataSet);

    QString FFilter, FTabla;
    int FMasterkod = 0;
    TTervixQuery* FKtg;
    TDataSource* FKtgSource;
    TTervixQuery* FTagStanc;
    TDataSource* FTagStancSource;
    TTervixQuery* FMunkaanyag;
    TDataSource* FMunkaanyagSource;
};

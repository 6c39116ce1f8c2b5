#pragma once
// The engine of the material pickers: the list of a material master with
// its group and grammage filter (values bound), and the protected copy of
// the current list row into a part (or any row with a column prefix): on
// every move of the list, except the fields the caller's mode protects or
// the user changed by hand in the picker; "Választ" copies all. Also the
// name suggestions, customer-supplied material ("Hozott anyag") and the
// price in a foreign currency. Each picker describes its flags and copy
// rules in a TAnyagValasztoLeiras; its window only wires controls to it.

#include "platform/core/exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDataSource;
class TField;
class TTervixQuery;
class TcxCustomEdit;

// The protection mode a part editor hands to a paper picker.
enum Tpapirmodositvedett { pmMind = 0, pmSemmi = 1, pmNevSuly = 2 };

// How a picker closed: cancelled, OK, or cancelled after it had already
// written into the part (a stock remnant), which the caller must keep.
enum class TValasztasEredmeny { Megsem, OK, Valtozott };

// An error of a picker (an unknown currency).
class EAnyagValaszto : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EAnyagValaszto"); }
};

class TAnyagValaszto;

// One column the copy writes: Cel (part column, without the prefix) from
// Forras (list column) or from Ertek; skipped when any of Vedok is set or
// Feltetel says no. A target the part lacks is skipped.
struct TAnyagMasolas {
    QString Cel;
    QString Forras;
    QList<int> Vedok;
    std::function<bool(const TAnyagValaszto&)> Feltetel;
    std::function<QVariant(const TAnyagValaszto&)> Ertek;
};

// What a picker is: its list, its flags, its copy rules.
struct TAnyagValasztoLeiras {
    // "select * from <Tabla> where 1=1" plus the filter, ordered by Rendezes;
    // AlapSQL, when given, replaces the first part (a select whose where
    // clause the filter's " and ..." lines extend, a join for example).
    QString Tabla = QStringLiteral("tvxpapir");
    QString AlapSQL;
    QString Rendezes = QStringLiteral("suly, x");
    QString CsoportMezo = QStringLiteral("pcsoport");
    QString SulyMezo = QStringLiteral("suly");
    // When set, it sets the list's SQL and binds its values in place of
    // the group and grammage filter (a picker with filters of its own).
    std::function<void(TTervixQuery*)> ListaBeallitas;
    // The flags by index, named for logs and tests.
    QStringList Vedelmek;
    // The name and grammage flags of the default mode rule.
    int NevVedelem = 0;
    int SulyVedelem = -1;
    QList<TAnyagMasolas> Masolasok;
    // The flags of a mode; null: pmMind all, pmSemmi none, pmNevSuly the
    // name and grammage flags only.
    std::function<void(TAnyagValaszto&, Tpapirmodositvedett)> ModVedelem;
    // After every copy (cut size, labels, suggestions), still as a copy.
    std::function<void(TAnyagValaszto&)> MasolasUtan;
};

class TAnyagValaszto {
public:
    // Elotag goes before every part column the picker reads or writes.
    explicit TAnyagValaszto(TAnyagValasztoLeiras Leiras, const QString& Elotag = QString());
    ~TAnyagValaszto();
    TAnyagValaszto(const TAnyagValaszto&) = delete;
    TAnyagValaszto& operator=(const TAnyagValaszto&) = delete;

    const TAnyagValasztoLeiras& Leiras() const { return FLeiras; }
    const QString& Elotag() const { return FElotag; }

    // The part (in edit or insert state while the picker copies).
    TDataSet* Tag() const { return FTag; }
    void SetTag(TDataSet* Tag);
    // The part's column (prefix added); nullptr when the part lacks it.
    TField* TagMezo(const QString& Nev) const;
    QVariant TagErtek(const QString& Nev) const;
    // Writes a part column as the picker (no hand-edit flag); a column the
    // part lacks is skipped.
    void TagIras(const QString& Nev, const QVariant& Ertek);

    // The material list and its data source.
    TTervixQuery* Lista() const { return FLista.get(); }
    TDataSource* ListaForras() const { return FListaForras.get(); }
    QVariant ListaErtek(const QString& Mezo) const;

    // Filter: group and grammage; a null grammage means "no grammage" and
    // matches 0 or a missing one.
    void SetCsoportSzures(bool Be, const QVariant& Csoport);
    void SetSulySzures(bool Be, const QVariant& Suly);
    // The list SQL of the filter (values as :pcsoport, :psuly).
    QString ListaSQL() const;
    // Reopens the list with the filter bound.
    void Szures();

    // The flags.
    Tpapirmodositvedett Modositas() const { return FMod; }
    void SetModositas(Tpapirmodositvedett Mod);
    int VedelemSzam() const { return int(FVedett.size()); }
    bool Vedett(int Vedelem) const;
    void SetVedett(int Vedelem, bool Be);
    bool BarmiVedett() const;
    // A hand edit of a field of the flag: sets it unless a copy runs.
    void KeziValtozas(int Vedelem);
    bool MasolasFolyik() const { return FMasolas > 0; }
    // Runs Irasok as the picker's own writes (hand-edit flags untouched).
    void MasolasKozben(const std::function<void()>& Irasok);
    // Called whenever a flag changes (repaint of the edits).
    std::function<void()> OnVedelemValtozas;

    // The copy of the current list row by the rules; nothing without a row.
    void Masolas();
    // "Választ": clears every flag and copies.
    void Valaszt();
    // A move of the list copies while this is on (the picker's controls
    // are enabled and it is shown).
    bool MozgasMasol = false;

    // "Hozott anyag": "Hozott " before the name columns (unless already
    // "HOZOTT"; an empty second name stays empty) and the price 0.
    void HozottAnyag(const QString& NevMezo, const QString& MasodikNevMezo, const QString& ArMezo);

private:
    void ListaMozgott();
    void VedelemValtozott();
    TAnyagValasztoLeiras FLeiras;
    QString FElotag;
    TDataSet* FTag = nullptr;
    std::unique_ptr<TTervixQuery> FLista;
    std::unique_ptr<TDataSource> FListaForras;
    std::vector<bool> FVedett;
    Tpapirmodositvedett FMod = pmSemmi;
    int FMasolas = 0;
    bool FCsoportBe = false, FSulyBe = false;
    QVariant FCsoport, FSuly;
};

// An edit of a picker and the flag its hand edits set.
struct TAnyagSzerkeszto {
    TcxCustomEdit* Edit;
    int Vedelem;
};

namespace AnyagValaszto {

// The hand edits of the edits set their flags, except while Tiltva says so
// (the picker being shown).
void KeziSzerkesztes(TAnyagValaszto& Valaszto, const QList<TAnyagSzerkeszto>& Szerkesztok,
                     std::function<bool()> Tiltva);
// Protected edits in the button-face colour, the others in the window colour.
void VedettFestes(const TAnyagValaszto& Valaszto, const QList<TAnyagSzerkeszto>& Szerkesztok);

// The rate of a currency from dev; the home currency (empty or "HUF") is 1
// when dev has no row for it; any other currency missing raises.
double DevizaArfolyam(const QString& Dev);
// A price in a currency in the home currency.
double ArForintban(double Ar, const QString& Dev);
// "Hozott " + name unless the name already holds "HOZOTT" (any case).
QString HozottNev(const QString& Nev);
// The suggestions of a name combo: the name, the " fényes" form (the name
// itself when it already holds "fényes"), the " matt" form likewise.
QStringList NevJavaslatok(const QString& Nev);
// The suggestion list again when it is empty or starts with another text.
void NevJavaslatFrissites(QStringList& Lista, const QString& Nev);

}  // namespace AnyagValaszto

#pragma once
#include "ui_tekfelgep.h"
// Machine extras of a roll part and its roll converting machine.
//
// TGepExtrak is the tick list of the extras of one dictionary marker
// ("flxextra" for the press, "flxextrakonf"/"flxextra" for the converting
// machine) for one key of taggepktg: the part's code for the press, minus
// it for the converting machine. Only the extras the selected machine
// offers are shown, and only shown ticks are saved, so an extra the new
// machine lacks goes on the next save. A save replaces the key's rows in
// one transaction.
//
// TTekFelGep is the converting machine of a part (table tekfeltag, at most
// one row): the machines of its technology with the extras they offer,
// adding a machine (with a product type's configured machine and extras),
// removing it, and its extras list.

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class TButton;
class TDataSource;
class TTervixQuery;

namespace TekFelGepTag {

struct TExtra {
    QString Nev;
    int Kod = 0;
    bool Van = false;
};

class TGepExtrak {
public:
    explicit TGepExtrak(const QString& Szuro);

    // Loads the dictionary entries of the marker with the ticks of the key;
    // clears the changed flag.
    void Betoltes(int TagKulcs);
    // The offered extras of the selected machine: its "x<kod>x,..." list. A
    // ticked extra it does not offer sets the changed flag, so the save on
    // OK drops it.
    void GepBeallitas(const QString& Extralista);
    // The shown entries, by name.
    QVector<TExtra> Lathatok() const;
    // Every entry of the marker, offered or not, and whether the selected
    // machine offers one.
    QVector<TExtra> Mind() const { return FLista; }
    bool Kinalt(int Kod) const;
    // Ticks or unticks a shown entry; sets the changed flag.
    void Jeloles(int Kod, bool Van);
    bool Valtozott() const { return FValtozott; }
    // Nothing without a change; else the key's rows are replaced by the
    // shown ticks in one transaction and the flag is cleared.
    void SaveExtrak();
    int TagKulcs() const { return FTagKulcs; }

private:
    bool Lathato(const TExtra& E) const;

    QString FSzuro;
    int FTagKulcs = 0;
    QString FExtralista;
    QVector<TExtra> FLista;
    bool FValtozott = false;
};

class TTekFelGep {
public:
    // Techkod 62 (roll converting) or 63 (packing); Szuro the extras' marker.
    TTekFelGep(int Techkod, const QString& Szuro);
    ~TTekFelGep();

    // Binds the panel to a part: its machine row and its extras.
    void SetTekfelgep(int TagKod);
    bool VanGep() const;
    // "Gép törlése" with a machine, "Gép hozzáadása" without.
    QString GombFelirat() const;
    // The machines of the technology with their extras list.
    TTervixQuery* Gepek() const { return FGepek.get(); }
    TTervixQuery* TekFelTag() const { return FTekFelTag.get(); }
    TGepExtrak& Extrak() { return FExtrak; }

    // Adds the part's machine row: the product type's configured machine
    // with its extras when the type names one of the listed machines, else
    // the first machine; row and extras in one transaction.
    void GepHozzaadas(int TermekTipus);
    // Removes the machine row and its extras in one transaction (after the
    // question "Valóban törli a gépet?" answered yes).
    bool GepTorles();
    // Another machine chosen: the row is posted and the filter follows it.
    void GepValtas(int Gep);
    void SaveExtrak() { FExtrak.SaveExtrak(); }

    // Told after a machine is added or removed.
    std::function<void()> TekFelGepValtozott;

private:
    void SzuroFrissites();

    int FTechkod;
    int FTagKod = 0;
    std::unique_ptr<TTervixQuery> FGepek, FTekFelTag;
    TGepExtrak FExtrak;
};

}  // namespace TekFelGepTag

// The panel of the converting machine that the flexo editors embed: the
// button adding or removing the machine, the machine combo, "Kiszerelés"
// (technology 62) or "db/ütem" (63) and the tick list of the extras the
// machine offers.
class TdmTekFelGep : public QWidget, public Ui::TdmTekFelGep {
    Q_OBJECT
public:
    TdmTekFelGep(int Techkod, const QString& Szuro, const QString& Felirat, QWidget* Parent = nullptr);
    ~TdmTekFelGep() override;

    // Binds the panel to a part; TermekTipus is the calculation's product
    // type, whose machine and extras a new machine takes.
    void SetTekfelgep(int TagKod, int TermekTipus);
    void GepClick();
    void SaveExtrak() { FAdatok.SaveExtrak(); }
    TekFelGepTag::TTekFelGep& Adatok() { return FAdatok; }
    // Told after a machine is added or removed.
    std::function<void()> TekFelGepValtozott;

    TDataSource* dsTekFelTag;

private:
    void Frissites();
    void ExtrakFrissites();
    int FTechkod;
    int FTermekTipus = 0;
    bool FToltes = false;
    TekFelGepTag::TTekFelGep FAdatok;
};

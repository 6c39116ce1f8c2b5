#pragma once
// Lists of the die-cutting tool register: the tool search with its filters
// and size search (also the size-based picker of the flexo and cost
// editors), the tools of a job bag, the tool links of a job part, the job
// bags in which a tool, sketch, cliché set or ink was used, and the open
// programme rows that need a tool.

#include "framework/tervixformdevexunit.h"
#include "ui_stanclista.h"
#include "ui_stanclistataska.h"
#include "ui_tagstanc.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class TFajlokForm;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxStyle;
class TcxTextEdit;

namespace StancLista {

// The size fields as typed (empty: not filled); a decimal comma counts as a point.
struct TMeretSzuro {
    QString MinX, MaxX, MinY, MaxY, MinZ, MaxZ;
};
// The filters of the search; a value counts only when its box is ticked.
struct TSzurok {
    bool Kategoria = false;
    int KategKod = 0;
    bool Megrendelo = false;
    int Partner = 0;
    bool Nev = false;
    QString NevSzoveg;
    bool Hely = false;
    QString HelySzoveg;
    bool Tipus = false;
    int TipusKod = 0;
    bool Allapot = false;
    QString AllapotSzoveg;
    bool NincsTipus = false;
    bool Meret = false;
    TMeretSzuro M;
};
// The size condition (unturned or turned by 90 degrees; no turning once a
// height is given), "true" when no size is filled; values bound.
QString MeretFeltetel(const TMeretSzuro& M, QStringList& ParamNevek, QVariantList& ParamErtekek);
// The search SQL; the filter values are its parameters.
QString KeresesSQL(const TSzurok& Sz, QStringList& ParamNevek, QVariantList& ParamErtekek);

// The search window preset with the category and type (not run); true on
// OK with a current row, returning the tool and its category.
bool StancKereses(int& Kod, int& KategKod, int Tipus);
// The size-based picker: ±2 mm of X × Y in either orientation, run at
// once (unfiltered and empty when X + Y <= 0); the tool and its teeth.
bool StancValasztas(int& Kod, double& Fogszam, double X, double Y);
// The tools of a job bag (szam), the given job part's rows highlighted.
void TaskaStancLista(int Szam, int Tag);
// The tool links of one job part, or of every part of a work.
void TagStancMegjelenites(int Tag, int Nincs = 0, QObject* Hivo = nullptr);
void MunkaTagStancMegjelenites(int Munka);
// The job bags in which the thing was used.
void StancTaskak(int Kod);
void MontirvazlatTaskak(int Kod);
void KlisesetTaskak(int Kod);
void FestekTaskak(int Kod);
// The job bags whose parts use the cliché set and are on the open programme.
void KlisesetProgramban(int Kod);
// The SQL of those four lists (Fajta 0 tool, 1 sketch, 2 cliché set, 3
// ink), parameter :kod.
QString TaskakSQL(int Fajta);
// The open programme rows that need the tool on its category's machines;
// "A szerszám nincs programozva." when there is none.
void StancProgramban(int Kod);
QString ProgramSQL();

}  // namespace StancLista

class TSTancListForm : public TTervixDevExForm, public Ui::TSTancListForm {
    Q_OBJECT
public:
    explicit TSTancListForm(QObject* AOwner = nullptr);
    ~TSTancListForm() override;

    TTervixQuery *Stanc, *Kategoriak, *Tipusok, *Partnerek;
    TDataSource *dsStanc, *dsKategoriak, *dsTipusok, *dsPartnerek;
    TcxGridDBTableView* tvStanc;
    // "Fájlok/tulajdonságok" (collapsed at first): the attachments and the
    // property values of the current tool while it is expanded.
    TFajlokForm* Fajlokform = nullptr;
    TTervixQuery* StacTulSQL;
    TDataSource* dsStacTulSQL;
    TcxGridDBTableView* tvTul;
    void FajlokTulFrissites();

    StancLista::TSzurok Szurok() const;
    // "START".
    void StartClick();
    void KategoriaValtozas();
    void SzuroTorles();
    int AktKod() const;
    // The row current when the window closed (the query is closed then).
    int ValasztottKod = -1, ValasztottKateg = 0;
    double ValasztottFogszam = 0;

protected:
    void DoClose(TCloseAction& Action) override;

private:
    TcxStyle* FKitty;
};

// The tools of a job bag.
class TStancListaForm : public TTervixDevExForm, public Ui::TStancListaForm {
    Q_OBJECT
public:
    explicit TStancListaForm(QObject* AOwner = nullptr);
    ~TStancListaForm() override;
    TTervixQuery* Lista;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    int FSzam = 0, FTag = 0;
    void Megnyitas(int Szam, int Tag);
    // The style of a row: yellow for the caller's job part.
    TcxStyle* SorStilus(int Tagkod) const;

private:
    TcxStyle* FSarga;
};

// The tool links of a job part (or of the parts of a work).
class TTagstancForm : public TTervixDevExForm, public Ui::TTagstancForm {
    Q_OBJECT
public:
    explicit TTagstancForm(QObject* AOwner = nullptr);
    ~TTagstancForm() override;
    TTervixQuery *Tagok, *Tagstanc;
    TDataSource *dsTagok, *dsTagstanc;
    TcxGridDBTableView *tvTagok, *tvStanc;
    int FTag = 0;
    void TagMegnyitas(int Tag);
    // false ("Nincs tag!") when the work has no part.
    bool MunkaMegnyitas(int Munka);
    void StancFrissites();
    // "Új sor" (Modositas false) and "Módosítás".
    void UjModositas(bool Modositas);
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;
};

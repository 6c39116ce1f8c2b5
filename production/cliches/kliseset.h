#pragma once
// The register of cliché sets ("Klisé garnitúrák"): the filtered list of the
// sets with their data, clichés, order letters and files; new, edit, delete,
// copy and new version of a set; the picker of the flexo part editor.

#include "framework/tervixformdevexunit.h"
#include "ui_kliseset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QCheckBox;
class QTabWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

namespace KliseSet {

// The filters of the list; a value counts only when its box is ticked.
struct TSzurok {
    bool CsakAktiv = false;
    bool Megrendelo = false;
    int Partner = 0;
    bool Geptipus = false;
    int GeptipusKod = 0;
    bool Grafika = false;
    QString Grafikaszam;
};
// The list's SQL text; the filter values are its parameters (names, values).
QString ListaSQL(const TSzurok& Sz, QStringList& ParamNevek, QVariantList& ParamErtekek);

// "Másolás" (UjVerzio false) and "Új verzió": the set with all its clichés,
// in one transaction; the new set's code. In a new version each own cliché
// becomes a reference to the one it was copied from.
int KlisesetMasolas(int Kod, bool UjVerzio);
// "Törlés" after the two questions; true when the set was deleted.
bool KlisesetTorles(int Kod);
// Another active set imports a cliché of this one.
bool MasikHasznalja(int Kod);
// The active sets importing clichés of this one, in the query-result
// window; a message when there is none.
void Kapcsolodok(int Kod);

// Kliseset_Valasztas: the register as a picker for the flexo job part Tag
// (its work's customer); true with the chosen set in Kod.
bool Kliseset_Valasztas(int& Kod, TDataSet* Tag);

}  // namespace KliseSet

class TKliseSetForm : public TTervixDevExForm, public Ui::TKliseSetForm {
    Q_OBJECT
public:
    explicit TKliseSetForm(QObject* AOwner = nullptr);
    ~TKliseSetForm() override;

    TDataSet* FTag = nullptr;
    int FPartnerkod = 0;

    TTervixQuery* KliseSet;   // the list
    TTervixQuery* Klisek;
    TTervixQuery* Rendelesek;
    TDataSource *dsKliseSet, *dsKlisek, *dsRendelesek;
    TcxGridDBTableView *tvKliseSet, *tvKlisek, *tvRendelesek;

    int AktKod() const;
    // "START": the list by the filters, on the same set (or the next, or the last).
    void StartClick();
    void Frissites(int Kod);
    void LapFrissites();
    void UjClick();
    void ModositasClick();
    void TorlesClick();
    // Tag 1: "Új verzió".
    void MasolasClick(int Tag);
    void FeljegyzesekClick();
    void UjLevelClick();
    void LevelMasolasClick();
    void LevelTorlesClick();
    void LevelMegnezClick(bool Elkuld);

private:
    bool FZarolva = false;
};

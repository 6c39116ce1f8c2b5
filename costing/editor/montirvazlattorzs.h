#pragma once
// "Montírvázlatok": the imposition templates (montirvazlat), kept in one
// window that is the master and the part editors' template picker; the
// template's name, and the differences between a part and its template.

#include "framework/tervixformdevexunit.h"
#include "ui_montirvazlattorzs.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBImage;
class TcxDBSzotarComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxSzotarComboBox;

namespace montirvazlattorzs {

// The filter of the template list: each condition applies when ticked and,
// for the sizes and the pages, when its values are given.
struct TMontirvazlatSzuro {
    bool Meret = true, Papir = true, Kiloves = true, Dupla = true, Oldal = true, SW = true, Kivitel = false;
    QVariant MeretX, MeretY, PapirX, PapirY, Oldalak;
    int KilovesIndex = 0;
    int KoteszetTipusKod = 0;
    bool SWIgen = false, DuplaIgen = false;
};
// The list's statement with its values bound as parameters.
struct TSzuroSQL {
    QString SQL;
    QStringList Nevek;
    QVariantList Ertekek;
};
TSzuroSQL SzuroSQL(const TMontirvazlatSzuro& Szuro);

// The binding style of the template last confirmed in the picker.
extern int UtolsoKoteszetTipusKod;

// "Nincs" for a code <= 0, the template's name, or
// "HIBA! A montírvázlat már nem található!" when it is gone.
void GetMontirvazlatNev(int Kod, QString& Nev);
// The differences of the part from its template, one line each; empty when
// there are none or the part has no template.
void MontirvazlatEllenorzes(TDataSet* Tag, QString& Szoveg);

// The master, positioned on the code when it is > 0.
void MontirvazlatTorzsMegnyitas(int Kod);
// The picker; true and the chosen code on "OK".
bool MontirvazlatValasztas(int& Kod, double TermekX, double TermekY, double VagottX, double VagottY, int Oldal,
                           int Kiloves, int KoteszetTipus, bool SW, bool Dupla);

}  // namespace montirvazlattorzs

class TmontirvazlattorzsForm : public TTervixDevExForm, public Ui::TmontirvazlattorzsForm {
    Q_OBJECT
public:
    explicit TmontirvazlattorzsForm(bool Valaszto, QObject* AOwner = nullptr);
    ~TmontirvazlattorzsForm() override;

    bool FValaszto;
    TTervixQuery* qVazlat;
    TDataSource* dsVazlat;
    TcxGridDBTableView* tvVazlat;

    // The filter from the controls, and the list reopened on it.
    montirvazlattorzs::TMontirvazlatSzuro Szuro() const;
    void START();
    void KijelolesTorles();
    void UjSorClick();
    void MasolasClick();
    void TorlesClick();
    void BetoltesClick();
    void KepTorlesClick();
    void FajlokClick();
    void TaskakClick();
    void OKClick();
    void MeretClick(const QString& MezoX, const QString& MezoY);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
};

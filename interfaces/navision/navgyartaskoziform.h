#pragma once
// "Gyártásközi felhasználás rögzítése": the operator scans a material
// package (item number, optionally ";" and the batch), enters what the job
// bag used of it, and the form stores the rows in navgyartaskozi, sends
// them to NAV as the movements of one pack, posts the pack and prints the
// labels of the rest of the package and of re-usable broken sheets. Rows
// an earlier sending left without x_if_date go again with the next one.

#include "framework/tervixformdevexunit.h"
#include "ui_navgyartaskoziform.h"

#include <QDate>
#include <QList>
#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TfrmNavGyartaskoziFelhasznalas : public TTervixDevExForm, public Ui::TfrmNavGyartaskoziFelhasznalas {
    Q_OBJECT
public:
    explicit TfrmNavGyartaskoziFelhasznalas(QObject* AOwner = nullptr);
    ~TfrmNavGyartaskoziFelhasznalas() override;

    TTervixQuery* qNavCikkLookup;
    TTervixQuery* qNavGyartaskozi;
    TTervixQuery* qKoltseghely;
    TDataSource* dsNavGyartaskozi;
    TcxGridDBTableView* tvKorabbi;

    QList<int> fKodok;
    int fUserKod = 0;
    QString fUserNev;
    double fUnitAmount = 0;
    QString tempGyartaskozi;
    int minLen_No = 0;
    int FSorok = 0;         // rows of the temporary table so far
    bool FRogzites = false; // the new usage record is being entered

    // The job bag and the user: the earlier rows read, the record opened.
    void Megnyitas(const QString& Taskaszam, const QString& Cim, int UserKod, const QString& UserNev);
    void VonalkodKiertekeles();
    bool UjSor(const QString& Jogcim, int Entrytype, const QDate& Datum, double Mennyiseg);
    bool FeladasMegerositese();
    bool Feladas();
    void CimkeNyomtatasListara();
    void AllapotKiiras(const QString& Szoveg);
    void RendbenClick();
    // The batch of the scanned code (after its first ";", trimmed).
    QString Adagszam() const;
    // The stock shown of the scanned item (0 when none).
    double Keszlet() const;

private:
    void Jelzes(QWidget* Mezo, bool Hibas);
    void KeszletEllenorzes();
    TcxStyle* FZold;
    TcxStyle* FPiros;
    double FKeszlet = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvKorabbi_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                      TcxStyle*& AStyle);
    void on_cxTablaBontas_toggled(bool Be);
    void on_eVonalkod_textChanged(const QString& s);
    void on_eMertekegyseg_textChanged(const QString& Me);
    void on_cxButton1_clicked();
    void on_cxButton2_clicked();

    // The constructor's steps.
    void AdatkeszletekEsRacs();
    void ListakEsMunkatabla();
};

namespace NAV_JobMovementForm {

// The form on a job bag for the user; true when the user saved (OK).
bool UjGyartaskoziFelhasznalas(const QString& Taskaszam, int UserKod, const QString& UserNev);

}  // namespace NAV_JobMovementForm

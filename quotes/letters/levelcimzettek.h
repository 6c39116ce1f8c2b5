#pragma once
// Further recipients of an offer letter: the partner's offer address, its
// internal user and account manager, and contacts the user adds; they go
// into the letter's e-mail as "CC:" lines.

#include "framework/tervixformdevexunit.h"
#include "ui_levelcimzettek.h"

#include <QString>
#include <QStringList>

#include <memory>

class TButton;
class TDataSet;
class TDataSource;
class TTervixPartnerData;
class TcxGrid;
class TcxGridDBTableView;

namespace LevelCimzettek {

// Fills the empty recipients table (nev, email, kod) for a new letter of
// the partner whose main recipient is FoEmail.
void CimzettekFeltoltese(TDataSet* Cimzettek, TTervixPartnerData* Partner, const QString& FoEmail);
// The dialog over the recipients table, modally.
void TovabbiCimzettekMegnyitas(TDataSet* Cimzettek, int PartnerKod);
// One "CC:" line per recipient whose address is not in the list yet.
void CimzettekListaba(TDataSet* Cimzettek, QStringList& Lista);

}  // namespace LevelCimzettek

class TLevelCimzettForm : public TTervixDevExForm, public Ui::TLevelCimzettForm {
    Q_OBJECT
public:
    explicit TLevelCimzettForm(QObject* AOwner = nullptr);
    ~TLevelCimzettForm() override;

    void Beallitas(TDataSet* Cimzettek, int PartnerKod);
    void UjSorClick();
    void TorlesClick();

    TDataSource* dsCimzettek = nullptr;
    TcxGridDBTableView* tvCimzettek = nullptr;

protected:
    void DoShow() override;

private:
    TDataSet* FCimzettek = nullptr;
    int FPartner = 0;
};

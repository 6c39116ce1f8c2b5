#pragma once
// The contact search "Személy keresés": contacts with their partner, by
// name, telephone number or e-mail, with the custom-field filter.

#include "framework/tervixformdevexunit.h"
#include "ui_nevsql.h"

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class TDataSource;
class TLayoutControl;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxTervixEgyeniMezoButton;

namespace NevSQL {

enum TKeresesTipus { ktNev, ktTelefon, ktEmail };
// The query of a search; the parameter TNEV is the pattern of Szoveg.
QString KeresesSQL(TKeresesTipus Tipus, const QString& EgyeniMezoFeltetel);
QString KeresesMinta(const QString& Szoveg);

}  // namespace NevSQL

class TNevSQLForm : public TTervixDevExForm, public Ui::TNevSQLForm {
    Q_OBJECT
public:
    explicit TNevSQLForm(QObject* AOwner = nullptr);
    ~TNevSQLForm() override;

    TTervixQuery* qNevek;
    TDataSource* dsNevek;
    TcxGridDBTableView* TableView1;
    TcxTervixEgyeniMezoButton* btnEgyeniMezo = nullptr;

    void StartClick();

private:
    void Init();
};

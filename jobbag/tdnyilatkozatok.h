#pragma once
// The product-fee declarations of a partner: validity, product-fee
// category, packaging-catalogue (CsK) data and attached files.

#include "framework/tervixformdevexunit.h"
#include "ui_tdnyilatkozatok.h"

#include <QDate>
#include <QString>

#include <memory>

class QCheckBox;
class TDataSource;
class TFajlokForm;
class TTervixQuery;
class TcxDBDateEdit;
class TcxDBLookupComboBox;
class TcxDBMemo;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

class TTDNyilatkozatokForm : public TTervixDevExForm, public Ui::TTDNyilatkozatokForm {
    Q_OBJECT
public:
    explicit TTDNyilatkozatokForm(QObject* AOwner = nullptr);
    ~TTDNyilatkozatokForm() override;

    TTervixQuery *TDNyilatkozat, *Termekdij;
    TDataSource *dsTDNyilatkozat, *dsTermekdij;
    TcxGridDBTableView* tvNyilatkozat;
    TFajlokForm* Fajlok = nullptr;

    // The partner's declarations; Valasztas: with "OK" and "Mégsem".
    void Megnyitas(int Partner, bool Valasztas);
    void btnUjSorClick();
    void btnAnyagtipusokClick();
    void btnTorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void FajlokKovetese();
    int FPartner = 0;
};

namespace TDNyilatkozatok {

// The partner's declarations to choose from; the given code preselected
// when positive; on OK with a row Kod gets its code. The texts and the
// date are not used.
bool TDNyilatkozatValasztas(int& Kod, int Partner, const QString& Szoveg1 = QString(),
                            const QString& Szoveg2 = QString(), const QString& Szoveg3 = QString(),
                            const QDate& Datum = QDate());
// The partner's declarations for maintenance.
void TDNyilatkozatokKezelese(int Partner);
// The ticked codes of the material-type check list as stored: each code
// followed by a carriage return, the end trimmed.
QString AnyagTipusSzoveg(const QStringList& Kodok);

}  // namespace TDNyilatkozatok

#pragma once
// TKtghelyTorzsForm ("Költséghelyek"): the register of cost centres, one of
// which may be marked hidden (option rejtettKtgh), and its entry dialog.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TKtghelyTorzsForm;
}

class TKtghelyTorzsForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TKtghelyTorzsForm(QObject* AOwner = nullptr);
    ~TKtghelyTorzsForm() override;

    // The list; aSQL replaces its statement when not empty.
    void Megnyitas(const QString& aSQL = QString());
    void btnUjClick();
    void btnJavitasClick();
    void btnTorlesClick();
    void btnRejtettClick();
    void btnExportClick();
    void FormClose();
    // The code of the hidden cost centre: the option read as a whole
    // number, 0 when it is none.
    static int Rejtett_Kod();

    TTervixQuery* KtgHely = nullptr;
    TDataSource* dsKtgHely = nullptr;
    TcxGrid* gridKtgHely = nullptr;
    TcxGridDBTableView* tvKtgHely = nullptr;
    TButton *btnUj = nullptr, *btnJavitas = nullptr, *btnTorles = nullptr, *btnRejtett = nullptr,
            *btnExport = nullptr, *btnBezaras = nullptr;

private:
    void Szerkesztes(bool aUj);
    std::unique_ptr<Ui::TKtghelyTorzsForm> FUi;
    QString FSQL;
};

namespace KtghelyTorzs {

void KtgHely_Torzs_Megnyitas(const QString& aSQL);

}  // namespace KtghelyTorzs

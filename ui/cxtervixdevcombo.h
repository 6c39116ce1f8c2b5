#pragma once
// The currency combos over table dev (one query shared by the program), the
// data-aware one writing the chosen currency's rate into a rate field of
// its record; and the exchange rate of a currency code.

#include "platform/editors/dropdownedits.h"

#include <QString>

class TDataSource;
class TTervixQuery;

class TcxTervixDBDevizaCombo : public TcxDBLookupComboBox {
    Q_OBJECT
public:
    explicit TcxTervixDBDevizaCombo(QWidget* parent = nullptr);
    QString ArfolyamMezo() const { return FArfolyamMezo; }
    void SetArfolyamMezo(const QString& Value) { FArfolyamMezo = Value; }
    // Writes the chosen currency's rate into the rate field (edit or insert
    // state only).
    void SetArfolyam();

protected:
    void DoButtonClick(int index) override;

private:
    QString FArfolyamMezo;
};

class TcxTervixDevizaCombo : public TcxLookupComboBox {
    Q_OBJECT
public:
    explicit TcxTervixDevizaCombo(QWidget* parent = nullptr);
};

namespace cxTervixDevCombo {

// The shared query "select * from dev" and its data source, made (and
// opened) on first use, owned by the application.
TTervixQuery* DevQuery();
TDataSource* DevSource();
// The rate of the currency (exact code), 1 when dev has no such row.
double GetDevizaArfolyam(const QString& Dev);
// The currency maintenance action (button "Sablonok"), called with the
// shared query; assigned by the application.
extern TcxNotifyEvent DevizaTorzsAction;

}  // namespace cxTervixDevCombo

#pragma once
// "Anyag választás": the broker's material picker window over the picker
// of one prefix (the job's or the RFQ's material lines).

#include "costing/editor/anyagvalaszto.h"
#include "framework/tervixformdevexunit.h"
#include "ui_setbrokeranyag.h"

#include <QStringList>

#include <memory>

class TDataSet;
class TDataSource;

class TSetBrokerAnyagForm : public TTervixDevExForm, public Ui::TSetBrokerAnyagForm {
    Q_OBJECT
public:
    // Valaszto: the picker of the prefix (SetBrokerAnyag); the job picker
    // when none is given.
    explicit TSetBrokerAnyagForm(QObject* AOwner = nullptr, TAnyagValaszto* Valaszto = nullptr);
    ~TSetBrokerAnyagForm() override;

    TAnyagValaszto& Valaszto() const { return *FValaszto; }
    // Binds the line (insert or edit state) in a mode and copies as on show.
    void Megjelenites(TDataSet* Sor, Tpapirmodositvedett Mod);
    void Bezaras();
    // The name combo's suggestions.
    const QStringList& NevJavaslatok() const { return FJavaslatok; }
    int SulyLenyitasSorok() const;

private:
    void Szures();
    void Festes();
    TAnyagValaszto* FValaszto;
    TDataSource* dsTag;
    QStringList FJavaslatok;
    bool FMutatas = false;
};

namespace SetBrokerAnyag {
// The pickers as the cost-list frame and the print-shop price dialog open
// them: true on OK; the caller posts or cancels the line.
bool KeroAnyagValasztas(TDataSet* Sor, Tpapirmodositvedett Mod);
bool MunkaAnyagValasztas(TDataSet* Sor, Tpapirmodositvedett Mod);
}  // namespace SetBrokerAnyag

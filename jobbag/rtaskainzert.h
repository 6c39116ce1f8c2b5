#pragma once
// The dispatch sheet of a job bag: one page per outgoing dispatch line with
// its address, description and signature rows, and on the roll-label
// installations the inserts that go into the line's consignment.

#include <QObject>

#include <memory>

class TQuickRep;
class TTervixQuery;

class TRTaskaInzertForm : public QObject {
    Q_OBJECT
public:
    explicit TRTaskaInzertForm(QObject* AOwner = nullptr);
    ~TRTaskaInzertForm() override;

    TQuickRep* Report;
    std::unique_ptr<TTervixQuery> getPld, Diszpo, Inzertek;

    // Opens the data of the job bag (internal number).
    void Elokeszites(int Taska);

private:
    void ReportInit();
    bool FInzertekkel = false;
};

namespace RTaskaInzert {

// The dispatch sheet of the job bag, printed at once or previewed modally.
void TaskaDiszpoNyomtatas(int Taska, bool Azonnal);

}  // namespace RTaskaInzert

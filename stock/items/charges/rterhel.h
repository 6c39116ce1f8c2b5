#pragma once
// "Anyagterhelés": the printed list of a job bag's material charges, with
// a dotted blank for writing the article number by hand.

#include <QObject>

class TQuickRep;
class TTervixQuery;

class TRterhelForm : public QObject {
    Q_OBJECT
public:
    explicit TRterhelForm(QObject* AOwner = nullptr);
    ~TRterhelForm() override;

    TTervixQuery* qTaska = nullptr;
    TTervixQuery* qTerhel = nullptr;
    TQuickRep* Report = nullptr;
};

namespace Rterhel {

// Opens the job bag (internal number) and its charges on the report.
void Terheles_Lista_Megnyitasa(TRterhelForm* Form, int Taska);
// Prints the charges of the job bag straight away, or previews them.
void Terheles_Nyomtatas(int Taska, bool Azonnal);

}  // namespace Rterhel

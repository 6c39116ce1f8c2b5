#pragma once
// The material pallet label: one page in large type for the pallet of one
// raw material of a job bag (the current row of the sheet and pallet
// counts), with the job bag's parts that use it and signature fields.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TQuickRep;
class TTervixQuery;

namespace RKalkRaklap {

// The part belongs to the material group: same machine, grammage, paper
// name (trailing blanks aside), sizes and cut count.
bool TagCsoportban(const TDataSet* Tag, const TDataSet* Csoport);

}  // namespace RKalkRaklap

class TRKalkRaklapForm : public QObject {
    Q_OBJECT
public:
    explicit TRKalkRaklapForm(QObject* AOwner = nullptr);
    ~TRKalkRaklapForm() override;

    TQuickRep *NagyReport, *MorvakReport;
    std::unique_ptr<TTervixQuery> Taska, Tagok;

    // The report of the installation.
    TQuickRep* Report() const;
    // The label of the material group Csoport (a row of the sheet and
    // pallet counts) of calculation Munka: its job bag and parts.
    void Elokeszites(int Munka, TDataSet* Csoport);

private:
    // A value of the label: the job bag's (taskaszam, cim, partner) or the
    // material group's (anyag, nyers, vagott, nyersiv, ivszam, a field).
    std::function<QString()> Adat(const char* Mi);
    void NagyInit();
    void MorvakInit();
    TDataSet* FCsoport = nullptr;
};

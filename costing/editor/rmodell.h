#pragma once
// The model order sheet: one page with the calculation's extent, size and
// binding, its parts with the sheets for the models, board materials,
// binding operations with blanks for the bindery, and the letter's text.

#include <QObject>

#include <memory>

class TModellForm;
class TQuickRep;
class TTervixQuery;

class TRModellForm : public QObject {
    Q_OBJECT
public:
    // Reads the letters window's queries and its calculation.
    explicit TRModellForm(TModellForm* Modell);
    ~TRModellForm() override;

    TQuickRep* Report;

private:
    void Init();
    TModellForm* FModell;
    std::unique_ptr<TTervixQuery> FMunka;
};

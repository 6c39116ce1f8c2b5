#pragma once
// The client data set class used across the program.

#include "framework/kxcdstools.h"

class TTervixClientDataSet : public TKXClientDataSet {
    Q_OBJECT
public:
    explicit TTervixClientDataSet(QObject* AOwner = nullptr);
    ~TTervixClientDataSet() override;
};

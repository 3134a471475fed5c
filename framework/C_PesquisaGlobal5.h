#pragma once
// TF_PesquisaGlobal5: the fifth generation of the global look-up window: as the
// second, with an initial sort column, a ROWID column that is carried but never
// shown, and a search that confirms by itself when it finds exactly one row.

#include "framework/C_PesquisaGlobal2.h"

namespace talvo::framework {

class TF_PesquisaGlobal5 : public PesquisaMarcadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* B_Localiza;
    // 1 with the search panel, 0 without.
    int Tag = 0;

    // An empty OrderField means no initial sort. Raises the database error of a
    // statement that does not open; the window is then not shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    void B_LocalizaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace talvo::framework

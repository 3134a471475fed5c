/*
 * Fills a filter dialog with one memo bound to the OBSERVACAO field of the data source it is
 * given, and sets the memo's scroll bars from the length of the text once the form is shown.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <QVBoxLayout>

namespace talvo::finance {

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget* parent,
                                                                                         dataaware::DataSource* instrucao)
    : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    SetCaption(QStringLiteral("Observação Instrução"));
    B_OK->setText(QStringLiteral("&Sair"));
    B_Cancela->setVisible(false);
    DBMemo1 = new dataaware::TDBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(instrucao);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    formLayout()->addWidget(DBMemo1, 1);
    // The length is measured on show, not here, so that it is that of the record current at that
    // time.
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(520, 260);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(QObject*)
{
    const db::Field* f = DBMemo1->Field();
    // A null field counts as length 0; 500 characters still get no bar, 501 do.
    const int tamanho = f ? f->AsString().size() : 0;
    DBMemo1->setVerticalScrollBarPolicy(tamanho > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    DBMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace talvo::finance

#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia ("Detalhes Ocorrências"): records one occurrence
// of the payable title open in the title editor, on the editor's history dataset: the
// kind (looked up among those the user may use), its complement as the kind asks for
// it (a date, a text preset from the title, or none) and an observation. The editor
// creates it once and reuses it. TF_Titulo_Pagar_Ocorrencia ("Observação") shows the
// observation of a history row.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Form5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/StdCtrls.h"

#include <QVariant>

namespace talvo::finance::payables {

class EditorTituloPagar;

// What the occurrence rules read of one kind.
struct TipoOcorrenciaPagar {
    bool existe = false;
    QString tipo_complemento;
    QString descricao;
    QString campo_modificacao;
    int tem_complemento = 0;
    int permissao_usuario = 0;
};

TipoOcorrenciaPagar LeTipoOcorrenciaPagar(const QVariant& codigo);

// "Operação não permitida! Usuário: "<user>", não tem permissão na oocorrencia a pagar: "<kind>".  Por favor, verifique!"
QString MensagemSemPermissaoOcorrencia(const QString& descricao);

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(EditorTituloPagar* editor);

    dataaware::TDBDateEdit* VuvoduDBDateTimeEdit1; // DATA
    dataaware::TDBEdit* DBEdit1;                   // ID_OCORRENCIA_PAGAR
    dataaware::TSpeedButton* b_ocorrencia;
    dataaware::TDBEdit* DBText3;                   // DESCRICAO_OCORRENCIA
    dataaware::TMaskEdit* VuvoduMaskEdit1;         // the complement, not bound
    dataaware::TDBMemo* DBMemo1;                   // OBSERVACAO

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void b_ocorrenciaClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void VuvoduMaskEdit1Change(QObject* Sender);

private:
    EditorTituloPagar* editor_;
};

class TF_Titulo_Pagar_Ocorrencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);
    dataaware::TMemo* mObservacao;
};

} // namespace talvo::finance::payables

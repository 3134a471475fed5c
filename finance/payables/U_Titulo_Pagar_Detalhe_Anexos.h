#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos ("Título Pagar Detalhe Anexos"): adds or changes one
// attachment of the payable title open in the title editor: the file (its bytes are
// written after the row, by their own statement) and its description. The editor
// creates it once and reuses it. TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada lists,
// read-only, the attachments of an entry invoice and of every title that pays it.

#include "framework/C_DetailGrid5.h"
#include "framework/C_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/ui/Dialogs.h"

namespace talvo::finance::payables {

class EditorTituloPagar;

// Writes the stored file of an attachment to the user's attachment folder and hands
// it to the desktop's default program; `sql` reads NOME_ARQUIVO and ARQUIVO by the
// parameter named `parametro`. Answers the path written.
QString AbreAnexo(const QString& origem, const QString& sql, const QString& parametro, const QVariant& id);

class TF_Titulo_Pagar_Detalhe_Anexos : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(EditorTituloPagar* editor);

    dataaware::TDBEdit* edtArquivo;     // NOME_ARQUIVO
    dataaware::TSpeedButton* B_Anexo;
    dataaware::TDBMemo* edtDescricao;   // DESCRICAO
    ui::FileDialog* OpenDialogAnexo;
    // Full path of the file chosen in this showing; empty when none was.
    QString arquivoAnexado;

    void FormShow(QObject* Sender) override;
    void B_AnexoClick(QObject* Sender);
    void B_NovoClick(QObject* Sender) override;

private:
    EditorTituloPagar* editor_;
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent = nullptr);

    db::Query* Q_NotaEntradaAnexos;
    dataaware::DataSource* DS_NotaEntradaAnexos;
    dataaware::TcxGrid* cxGridAnexos;

    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject* Sender);
};

} // namespace talvo::finance::payables

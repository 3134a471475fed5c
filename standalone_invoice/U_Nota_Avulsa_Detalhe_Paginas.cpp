// The container and referenced-document pages of the stand-alone invoice editor.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Container.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include <memory>

namespace talvo::standalone_invoice {

void TF_Nota_Avulsa_Detalhe::criaPaginas()
{
    UPD_Container->InsertSQL().setLines({
        QStringLiteral("INSERT INTO TALVO_MAT.NOTA_SAIDA_ORDEM_SERVICO"),
        QStringLiteral("  (ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS, NUMERO_CONTAINER, TIPO_CONTAINER)"),
        QStringLiteral("VALUES (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_OS, :NUMERO_CONTAINER, :TIPO_CONTAINER)"),
    });
    UPD_Container->ModifySQL().setLines({
        QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_ORDEM_SERVICO"),
        QStringLiteral("   SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, NUMERO_OS = :NUMERO_OS,"),
        QStringLiteral("       NUMERO_CONTAINER = :NUMERO_CONTAINER, TIPO_CONTAINER = :TIPO_CONTAINER"),
        QStringLiteral(" WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO"),
    });
    Q_Container->AfterInsert = [this](db::DataSet& d) { Q_ContainerAfterInsert(d); };
    Q_Container->BeforePost = [this](db::DataSet& d) { Q_ContainerBeforePost(d); };
    Q_Container->AfterOpen = [this](db::DataSet& d) { Q_ContainerAfterOpen(d); };
    b_AddContainer->OnClick = [this](QObject* s) { b_AddContainerClick(s); };
    b_ModificaContainer->OnClick = [this](QObject* s) { b_ModificaContainerClick(s); };
    b_ExcluiContainer->OnClick = [this](QObject* s) { b_ExcluiContainerClick(s); };
    GridContainer->OnDblClick = [this](QObject*) { b_ModificaContainer->Click(); };

    UPDNotaSaidaDocumentos->InsertSQL().setLines({
        QStringLiteral("INSERT INTO TALVO_MAT.NOTA_SAIDA_DOCUMENTOS"),
        QStringLiteral("  (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CHAVE_ACESSO)"),
        QStringLiteral("VALUES (:ID_NOTA_SAIDA_DOCUMENTOS, :SEQUENCIAL_NOTA_SAIDA, :ID_NOTA_FISCAL, :CHAVE_ACESSO)"),
    });
    UPDNotaSaidaDocumentos->ModifySQL().setLines({
        QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_DOCUMENTOS"),
        QStringLiteral("   SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL = :ID_NOTA_FISCAL,"),
        QStringLiteral("       CHAVE_ACESSO = :CHAVE_ACESSO"),
        QStringLiteral(" WHERE ID_NOTA_SAIDA_DOCUMENTOS = :OLD_ID_NOTA_SAIDA_DOCUMENTOS"),
    });
    bAdicionaDocumentosReferenciados->OnClick = [this](QObject* s) { bAdicionaDocumentosReferenciadosClick(s); };
    bExcluiDocumentosReferenciados->OnClick = [this](QObject* s) { bExcluiDocumentosReferenciadosClick(s); };
    Adiciona4->OnClick = [this](QObject*) { bAdicionaDocumentosReferenciados->Click(); };
    Exclui4->OnClick = [this](QObject*) { bExcluiDocumentosReferenciados->Click(); };
    F_Nota_Avulsa_Detalhe_Container = new TF_Nota_Avulsa_Detalhe_Container(this);
}

void TF_Nota_Avulsa_Detalhe::b_AddContainerClick(QObject*)
{
    gravaEMantemEdicao();
    db::Query* q = Q_Container;
    F_Nota_Avulsa_Detalhe_Container->NovoRegistro(q);
    Q_Container->Close();
    Q_Container->Open();
}

void TF_Nota_Avulsa_Detalhe::b_ModificaContainerClick(QObject*)
{
    gravaEMantemEdicao();
    if (Q_Container->IsEmpty())
        return;
    db::Query* q = Q_Container;
    F_Nota_Avulsa_Detalhe_Container->AlteraRegistro(q);
}

void TF_Nota_Avulsa_Detalhe::b_ExcluiContainerClick(QObject*)
{
    gravaEMantemEdicao();
    if (Q_Container->IsEmpty())
        return;
    db::Query* q = Q_Container;
    F_Nota_Avulsa_Detalhe_Container->ExcluiRegistro(q);
    Q_Container->Close();
    Q_Container->Open();
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterInsert(db::DataSet& d)
{
    d.FieldByName(QStringLiteral("ID_NOTA_SAIDA_ORDEM_SERVICO"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_MAT.SQ_NOTA_SAIDA_ORDEM_SERVICO")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        ->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerBeforePost(db::DataSet& d)
{
    const struct {
        const char* campo;
        const char* mensagem;
    } obrigatorios[] = {
        {"NUMERO_OS", "O Número OS deve ser informado!"},
        {"NUMERO_CONTAINER", "O Número Container deve ser informado!"},
        {"TIPO_CONTAINER", "O Tipo Container deve ser informado!"},
    };
    for (const auto& o : obrigatorios)
        if (d.FieldByName(QString::fromLatin1(o.campo))->AsString().trimmed().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8(o.mensagem), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterOpen(db::DataSet& d)
{
    if (b_conferir_nota->Caption() == QLatin1String("&Reabrir"))
        return;
    const bool tem = !d.IsEmpty();
    b_ModificaContainer->SetEnabled(tem);
    b_ExcluiContainer->SetEnabled(tem);
}

void TF_Nota_Avulsa_Detalhe::bAdicionaDocumentosReferenciadosClick(QObject*)
{
    if (!bAdicionaDocumentosReferenciados->isEnabled())
        return;
    gravaEMantemEdicao();
    db::Query& nota = *lista_->Q_Nota_Saida;
    struct Reabre {
        db::Query* q;
        ~Reabre()
        {
            q->Close();
            q->Open();
        }
    };
    auto janela = std::make_unique<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(this);
    Reabre reabre{Q_NotaSaidaDocumentos};
    janela->vSeqeuncialNotaSaida = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    janela->codigoCliente = nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    janela->ShowModal();
}

void TF_Nota_Avulsa_Detalhe::bExcluiDocumentosReferenciadosClick(QObject*)
{
    if (!bExcluiDocumentosReferenciados->isEnabled())
        return;
    gravaEMantemEdicao();
    if (!Q_NotaSaidaDocumentos->Active() || Q_NotaSaidaDocumentos->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("  DELETE /*PRG# 4488*/ FROM talvo_mat.nota_saida_documentos"),
                      QStringLiteral("   WHERE id_nota_saida_documentos = :id_nota_saida_documentos;"),
                      QStringLiteral("  COMMIT;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("id_nota_saida_documentos"))
        ->SetValue(Q_NotaSaidaDocumentos->FieldByName(QStringLiteral("ID_NOTA_SAIDA_DOCUMENTOS"))->Value());
    q.ExecSQL();
    Q_NotaSaidaDocumentos->Close();
    Q_NotaSaidaDocumentos->Open();
}

} // namespace talvo::standalone_invoice

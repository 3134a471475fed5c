/*
 * Lists the outgoing notes of one load and runs the commands on them: printing, cancelling,
 * releasing, deleting, freight bills, payment slips and trade bills. The load comes from the
 * billing context; FormShow binds it, reads the company's settings and must run before the
 * commands, which depend on those settings. Each move in the list makes Q_Nota_FiscalAfterScroll
 * work out which commands the current note allows. Print commands collect the selected keys in
 * shared lists and in members that the print routines reach through the form, and commands that
 * change notes mostly end in Ativa_Query, which reloads the list on the same note.
 */
#include "invoicing/U_Nota_Faturada.h"

#include "edoc/DuplicataConsultas.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/PrintDispatch.h"
#include "invoicing/NFeGerador.h"
#include "invoicing/U_Nota_Faturada_NFe.h"
#include "invoicing/NotaFaturadaRegras.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "invoicing/U_Nota_Faturada_Dialogos.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_Receituarios.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::invoicing {

// Points to the first window created and not to the newest; that window's destructor clears it.
TF_Nota_Faturada* F_Nota_Faturada = nullptr;

// Returns a reference to the one stored maker, so it can be exchanged by assignment. The print
// command tests it for emptiness before the call.
FabricaNFe& fabricaNFe()
{
    static FabricaNFe fabrica = [](QWidget* dono) { return std::make_unique<GeradorTF_NFe>(dono); };
    return fabrica;
}

EditorNotaSaida& editorNotaSaida()
{
    // The outgoing-invoice editor of this library, over the window's note list; one
    // editor per opening, freed when it closes.
    static EditorNotaSaida editor = [](TF_Nota_Faturada& notas, bool novo) {
        std::unique_ptr<TF_Faturamento_Nota_Saida> detalhe(CriaEditorNotaSaida(&notas));
        db::Query* lista = notas.Q_Nota_Fiscal;
        TF_Faturamento_Nota_Saida* aberto = detalhe.get();
        // While the editor is open, the note's BeforePost hook can read the payment condition
        // typed in it. The hook holds a bare pointer to the editor, so it must not outlive it.
        notas.condicaoDigitada = [aberto] { return aberto->Edit3->text(); };
        // Declared after the owning pointer and therefore destroyed before it: the hook is cleared
        // while the editor still exists, also when the editing ends by an exception.
        struct Limpa {
            TF_Nota_Faturada& n;
            ~Limpa() { n.condicaoDigitada = nullptr; }
        } limpa{notas};
        if (novo)
            detalhe->NovoRegistro(lista);
        else
            detalhe->AlteraRegistro(lista);
    };
    return editor;
}

namespace {

// Makes a named query on the application's database, owned by the given object. It is not opened
// here.
db::Query* consulta(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Closes before binding, because an open query would go on showing the rows of the old value. Only
// the named parameter changes; a query with several keeps the others.
void reabre(db::Query* q, const QString& parametro, const QVariant& valor)
{
    q->Close();
    q->ParamByName(parametro)->SetValue(valor);
    q->Open();
}

} // namespace

// Without a context of its own the window uses the host's billing context, and that may be null
// too, which is why later uses test it. The constructor prepares statements, controls and
// handlers; the load is bound in FormShow.
TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent, plugin::BillingContext* contexto)
    : framework::TF_EntryGrid2(parent), contexto_(contexto ? contexto : plugin::hostContexts().billing)
{
    setObjectName(QStringLiteral("F_Nota_Faturada"));
    SetCaption(QStringLiteral("Notas Faturadas"));

    // The inner select computes the columns and the outer one lets a filter or order use their
    // aliases. LINHA and MAIOR_NOTA repeat on each row: notes 10, 11 and 12 all carry 3 and 12,
    // and a filter on the outer select does not alter them. The join on F.USERNAME = USER needs an
    // employee record for the connected user, else the list is empty. NVL on ORIGEM keeps notes
    // whose origin is NULL, which a plain comparison with 'M' would drop. Order, carrier and
    // collection type are outer joins, so notes without them still appear.
    Q_Nota_Fiscal = consulta(this, "Q_Nota_Fiscal", {
        QStringLiteral("select /*PRG#4492*/ * from ("),
        QStringLiteral("SELECT P.NUMERO_PEDIDO, NVL(P.MERCADO, 'I') TIPO_MERCADO, N.*,"),
        QStringLiteral("       SUBSTR(TALVO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA), 1, 20) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       SUBSTR(TALVO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA), 1, 20) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO, CP.SERIE SERIE_CATEGORIA,"),
        QStringLiteral("       CP.ESPECIE ESPECIE_CATEGORIA, CP.GERA_DOC_SEM_VALIDADE_FISCAL,"),
        QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,"),
        QStringLiteral("       DECODE(N.SITUACAO, 'G', 'Gerada', 'I', 'Impressa', 'C', 'Cancelada', 'R', 'Denegada', NULL) DESCRICAO_SITUACAO,"),
        QStringLiteral("       DECODE(EC.TIPO, 'CO', 'Sim', 'Não') BOLETO, DECODE(EC.TIPO, 'CA', 'Sim', 'Não') DUPLICATA,"),
        QStringLiteral("       COUNT(*) OVER () LINHA, MAX(N.NOTA_SAIDA) OVER () MAIOR_NOTA,"),
        QStringLiteral("       F.ALTERAR_NOTA_SAIDA, PA.CODIGO_PAIS, TALVO.SO_NUMERO(E.CGC) CNPJ,"),
        QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,"),
        QStringLiteral("       NVL((SELECT COUNT(1) FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER TR"),
        QStringLiteral("             WHERE R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("               AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("               AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO), 0) EXISTE_TITULO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P, TALVO_VEN.CATEGORIA_PEDIDO CP,"),
        QStringLiteral("       TALVO_VEN.TRANSPORTADORA T, TALVO_FIN.CLIENTE C, TALVO_FIN.ESPECIE_COBRANCA EC,"),
        QStringLiteral("       TALVO_RH.FUNCIONARIO F, TALVO_FIS.EMPRESA E, TALVO_FIS.PAIS PA"),
        QStringLiteral(" WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND N.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND P.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND F.USERNAME = USER"),
        QStringLiteral("   AND N.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("   AND E.ID_PAIS = PA.ID_PAIS (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_ROMANEIO = :romaneio"),
        QStringLiteral("   AND N.SEQUENCIAL_ROMANEIO > 0"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA > 0"),
        QStringLiteral("   AND NVL(N.ORIGEM, ' ') <> 'M'"),
        QStringLiteral(") /* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("order by nota_saida"),
    });
    // A post changes only the local rows. Nothing reaches the database until ApplyUpdates, which
    // lets b_excluirClick apply a deletion inside a transaction.
    Q_Nota_Fiscal->SetCachedUpdates(true);
    Upd_Nota_Fiscal = new db::UpdateSQL(this);
    Upd_Nota_Fiscal->setObjectName(QStringLiteral("Upd_Nota_Fiscal"));
    // NOTA_SAIDA is missing from the SET list, so an update does not change the number of an
    // existing note. TRUNC cuts the time of day from both dates.
    Upd_Nota_Fiscal->ModifySQL().setLines({
        QStringLiteral("update TALVO_MAT.NOTA_SAIDA set SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
        QStringLiteral("  ESPECIE = :ESPECIE, SERIE = :SERIE, DATA_SAIDA = TRUNC(:DATA_SAIDA), DATA_EMISSAO = TRUNC(:DATA_EMISSAO),"),
        QStringLiteral("  TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_TOTAL = :VALOR_TOTAL, QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES,"),
        QStringLiteral("  ESPECIE_VOLUMES = :ESPECIE_VOLUMES, MARCA = :MARCA, SITUACAO = :SITUACAO,"),
        QStringLiteral("  SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, PESO_LIQUIDO = :PESO_LIQUIDO, PESO_BRUTO = :PESO_BRUTO,"),
        QStringLiteral("  CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral("  TIPO_FRETE = :TIPO_FRETE, FRETE = :FRETE, OBSERVACOES = :OBSERVACOES,"),
        QStringLiteral("  SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACOES_CORPO = :OBSERVACOES_CORPO,"),
        QStringLiteral("  SELO_FISCAL = :SELO_FISCAL, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,"),
        QStringLiteral("  ALIQUOTA_FRETE = :ALIQUOTA_FRETE, SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO,"),
        QStringLiteral("  SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE"),
        QStringLiteral(" where SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"),
    });
    // Unlike the update, this writes the note's key and its number. The key comes from the
    // sequence in Q_Nota_FiscalAfterInsert, the number from there or from the editor.
    Upd_Nota_Fiscal->InsertSQL().setLines({
        QStringLiteral("insert into TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"),
        QStringLiteral("  ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES,"),
        QStringLiteral("  MARCA, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral("  TIPO_FRETE, FRETE, OBSERVACOES, SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACOES_CORPO, SELO_FISCAL,"),
        QStringLiteral("  SEQUENCIAL_CONDICAO_PAGAMENTO, ALIQUOTA_FRETE, SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE)"),
        QStringLiteral("values (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA,"),
        QStringLiteral("  :ESPECIE, :SERIE, TRUNC(:DATA_SAIDA), TRUNC(:DATA_EMISSAO), :TOTAL_PRODUTOS, :VALOR_TOTAL, :QUANTIDADE_VOLUMES,"),
        QStringLiteral("  :ESPECIE_VOLUMES, :MARCA, :SITUACAO, :SEQUENCIAL_ROMANEIO, :PESO_LIQUIDO, :PESO_BRUTO, :CODIGO_CLIENTE,"),
        QStringLiteral("  :SEQUENCIAL_TRANSPORTADORA, :TIPO_FRETE, :FRETE, :OBSERVACOES, :SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("  :OBSERVACOES_CORPO, :SELO_FISCAL, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ALIQUOTA_FRETE, :SELO_FISCAL_NUMERO,"),
        QStringLiteral("  :SELO_FISCAL_DIGITO, :SELO_FISCAL_SERIE)"),
    });
    Upd_Nota_Fiscal->DeleteSQL().setLines({
        QStringLiteral("delete from TALVO_MAT.NOTA_SAIDA where SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"),
    });
    Q_Nota_Fiscal->SetUpdateObject(Upd_Nota_Fiscal);
    // The formats are set after each opening. A field that is not found is passed over.
    Q_Nota_Fiscal->AfterOpen = [this](db::DataSet&) {
        for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
            if (auto* f = Q_Nota_Fiscal->FieldByName(QString::fromLatin1(campo)))
                f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_Nota_Fiscal->AfterScroll = [this](db::DataSet& d) { Q_Nota_FiscalAfterScroll(d); };
    // b_AdicionaClick holds novo_registro at 1 only while its editor runs and puts it back to 0
    // even after an exception, so an insertion started in any other way, for instance from the
    // grid, is stopped here.
    Q_Nota_Fiscal->BeforeInsert = [this](db::DataSet&) {
        // A row is added only through the add command.
        if (novo_registro != 1)
            ui::Abort();
    };
    Q_Nota_Fiscal->AfterInsert = [this](db::DataSet&) { Q_Nota_FiscalAfterInsert(); };
    Q_Nota_Fiscal->BeforePost = [this](db::DataSet&) { Q_Nota_FiscalBeforePost(); };
    // The audit text reads number and value from the row, so it has to be written before the row
    // can be dropped below. Only a row with the status usInserted is dropped; an existing note
    // stays.
    Q_Nota_Fiscal->AfterPost = [this](db::DataSet&) {
        auditoria(QStringLiteral("(Gravação) -  Nota Saída: ")
                      + Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + QStringLiteral(" - Valor Total: ")
                      + Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsString() + QStringLiteral(" - Usuário: ")
                      + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
                      + frame::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
                  QStringLiteral("update"));
        // An added note saved without a number is not kept.
        if (Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->IsNull()
            && Q_Nota_Fiscal->GetUpdateStatus() == db::usInserted)
            Q_Nota_Fiscal->Delete();
    };

    // Cancelled (C) and denied (R) notes do not count. NVL makes a load without counting notes
    // give 0 instead of NULL.
    Q_Total = consulta(this, "Q_Total", {
        QStringLiteral("select /*PRG#4492*/ nvl(sum(valor_total), 0) valor_total from talvo_mat.nota_saida"),
        QStringLiteral(" where sequencial_romaneio = :romaneio and situacao not in ('C', 'R')"),
        QStringLiteral("   and sequencial_nota_saida > 0"),
    });
    // Adds up the weights of the items, not the weight fields in the note headers, and leaves out
    // the same two statuses as the total.
    Q_Peso_Romaneio = consulta(this, "Q_Peso_Romaneio", {
        QStringLiteral("select /*PRG#4492*/ nvl(sum(i.peso), 0) peso from talvo_ven.item_saida_produto i, talvo_mat.nota_saida n"),
        QStringLiteral(" where i.sequencial_nota_saida = n.sequencial_nota_saida"),
        QStringLiteral("   and n.sequencial_romaneio = :sequencial_romaneio and n.situacao not in ('C', 'R')"),
    });
    Q_Parametros = consulta(this, "Q_Parametros", {
        QStringLiteral("select /*PRG#4492*/ imprime_frete_nota, utiliza_selo_fiscal, percentual_base, serie,"),
        QStringLiteral("       imprime_tipo_nota, imprime_ipi_nota, desconto_frete_item, cfop_frete_de, cfop_frete_fe,"),
        QStringLiteral("       fornecedor_frete, travar_fat_valor_divergente"),
        QStringLiteral("  from talvo_ven.parametros where codigo_empresa = :codigo_empresa"),
    });
    // with the trade-bill statements it decides between
    Q_VerificaMarchant = edoc::CriaConsultasDuplicata(this, &frame::Data_Base()).Q_VerificaMarchant;
    // Returns 1 when the load's DISTRIBUIR column is 'C' and 0 for any other value, NULL included.
    Q_VerificaDistribuicao = consulta(this, "Q_VerificaDistribuicao", {
        QStringLiteral("select /*PRG#4492*/ decode(distribuir, 'C', 1, 0) QUANTIDADE from talvo_ven.romaneio"),
        QStringLiteral(" where sequencial_romaneio = :SEQUENCIAL_ROMANEIO"),
    });
    // Counts the lots of the load's orders that are distributed and already tied to a sold item.
    // FormShow opens it only for a load that marchantOuDistribuicao accepts in a meat company.
    Q_Distribuido = consulta(this, "Q_Distribuido", {
        QStringLiteral("select /*PRG#4492*/ count(1) quantidade from talvo_ven.item_pedido_lote l, talvo_ven.pedido p"),
        QStringLiteral(" where l.sequencial_pedido = p.sequencial_pedido and l.distribuido = 1"),
        QStringLiteral("   and l.id_item_saida_produto is not null and p.sequencial_romaneio = :sequencial_romaneio"),
    });
    // Only the presence of a row matters: it tells that the order of the current note also has a
    // cancelled or denied note.
    Q_VerificaBExcluir = consulta(this, "Q_VerificaBExcluir", {
        QStringLiteral("select /*PRG#4492*/ sequencial_nota_saida from talvo_mat.nota_saida"),
        QStringLiteral(" where sequencial_pedido = :sequencial_pedido and situacao in ('C', 'R')"),
    });
    // A load carried by a transport company of the group gets its freight bills too.
    Q_Romaneio = consulta(this, "Q_Romaneio", {
        QStringLiteral("select /*PRG#4492*/ r.sequencial_romaneio from talvo_ven.romaneio r, talvo_ven.transportadora t"),
        QStringLiteral(" where r.sequencial_romaneio = :sequencial_romaneio"),
        QStringLiteral("   and t.sequencial_transportadora = r.sequencial_transportadora"),
        QStringLiteral("   and exists (select 1 from talvo_fis.empresa e where e.cgc = t.cgc and e.ramo_atividade = 'TRAN')"),
    });
    // Finds notes that still lack a freight bill, so an empty result means that none is missing.
    // NVL on the status keeps notes without one, which a bare NOT IN would leave out.
    Q_VerificaFreteCTRC = consulta(this, "Q_VerificaFreteCTRC", {
        QStringLiteral("select /*PRG#4492*/ n.sequencial_nota_saida from talvo_mat.nota_saida n"),
        QStringLiteral(" where n.sequencial_romaneio = :sequencial_romaneio and nvl(n.situacao, ' ') not in ('C', 'R')"),
        QStringLiteral("   and not exists (select 1 from talvo_pec.frete_ctrc f where f.sequencial_nota_saida = n.sequencial_nota_saida)"),
    });
    // The note header of the print routines: no condition on the notes of its own; the
    // routine adds the selection (key 0 or clausula_in) and the order.
    Q_Imprime_Nota = consulta(this, "Q_Imprime_Nota", {
        QStringLiteral("SELECT /*PRG#4492*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, N.CODIGO_FORNECEDOR,"),
        QStringLiteral("       N.ESPECIE, N.SERIE, N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES,"),
        QStringLiteral("       N.DESCONTO, N.FRETE, N.DESPESAS_ACESSORIAS, N.OBSERVACOES_LIVROS_FISCAIS, N.OBSERVACOES_CORPO,"),
        QStringLiteral("       N.OBSERVACOES_ADICIONAIS, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, N.SITUACAO,"),
        QStringLiteral("       N.PRORROGACAO_VENCIMENTO, N.DESCONTO_VALOR, N.SEQUENCIAL_ROMANEIO, N.VALOR_ICMS_FRETE,"),
        QStringLiteral("       N.SEQUENCIAL_LANCAMENTO, N.PESO_BRUTO, N.PESO_LIQUIDO, N.SELO_FISCAL,"),
        QStringLiteral("       N.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,"),
        QStringLiteral("       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA, DECODE(N.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral("       CPG.DESCRICAO PRAZO_PAGAMENTO,"),
        QStringLiteral("       EN.CODIGO_ENTIDADE || ' - ' || EN.NOME NOME_CLIENTE, EN.NOME NOME_ENTIDADE_CLIENTE, C.CODIGO_CLIENTE,"),
        QStringLiteral("       C.SEQUENCIAL_REGIAO_VENDA, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.NOME_FANTAZIA, C.E_MAIL,"),
        QStringLiteral("       C.FAX FAX_CLIENTE, C.CEP_COBRANCA, C.CIDADE_COBRANCA, C.ENDERECO_COBRANCA, C.BAIRRO_COBRANCA,"),
        QStringLiteral("       C.UF_COBRANCA, EN.TIPO_ENTIDADE, C.TIPO_PESSOA, C.CGC_MATRIZ, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,"),
        QStringLiteral("       C.LIMITE_CREDITO,"),
        QStringLiteral("       DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.ENDERECO || ' ' || EN.NUMERO, 'METODO_F',"),
        QStringLiteral("              EN.ENDERECO || ' ' || EN.NUMERO, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_CLIENTE,"),
        QStringLiteral("       DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.BAIRRO, 'METODO_F', EN.BAIRRO, C.BAIRRO) BAIRRO_CLIENTE,"),
        QStringLiteral("       C.CIDADE CIDADE_CLIENTE,"),
        QStringLiteral("       DECODE(C.UF, 'EX', NULL, REPLACE(REPLACE(REPLACE(EN.CPF_CNPJ, '.', ''), '-', ''), '/', '')) CGC_CLIENTE,"),
        QStringLiteral("       DECODE(C.UF, 'EX', NULL, DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.RG_INSCRICAO, 'METODO_F',"),
        QStringLiteral("              EN.RG_INSCRICAO, C.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral("       DECODE(C.UF, 'EX', NULL, DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.FONE, 'METODO_F', EN.FONE,"),
        QStringLiteral("              C.FONE)) FONE_CLIENTE,"),
        QStringLiteral("       DECODE(C.UF, 'EX', NULL, DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.CEP, 'METODO_F', EN.CEP,"),
        QStringLiteral("              C.CEP)) CEP_CLIENTE,"),
        QStringLiteral("       DECODE(C.UF, 'EX', NULL, DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C', EN.UF, 'METODO_F', EN.UF,"),
        QStringLiteral("              C.UF)) UF_CLIENTE,"),
        QStringLiteral("       T.SEQUENCIAL_TRANSPORTADORA, NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       T.ENDERECO ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA,"),
        QStringLiteral("       T.CEP CEP_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,"),
        QStringLiteral("       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, T.FONE FONE_TRANSPORTADORA, T.FAX FAX_TRANSPORTADORA,"),
        QStringLiteral("       RO.PLACA_VEICULO, RO.FRETE FRETE_ROMANEIO, RO.EMBARCACAO, RO.TIPO_TRANSPORTE,"),
        QStringLiteral("       P.CODIGO_EMPRESA, P.NUMERO_PEDIDO, P.PEDIDO_CLIENTE, P.CODIGO_REPRESENTANTE, P.OBSERVACAO_NOTA,"),
        QStringLiteral("       P.OBSERVACAO_CORPO_NOTA, P.DESCONTO_PROMOCIONAL, P.DESCONTO_CONCEDIDO, P.SEQUENCIAL_REDESPACHO,"),
        QStringLiteral("       P.VALOR_FRETE, P.DESCONTO_DUPLICATA, P.ORDEM_CARREGAMENTO, P.DATA_EMISSAO DATA_PEDIDO,"),
        QStringLiteral("       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM TALVO_VEN.PEDIDO P2"),
        QStringLiteral("         WHERE P2.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,"),
        QStringLiteral("       (SELECT LE.NOME FROM TALVO_FIN.LOCAL_ENTREGA LE"),
        QStringLiteral("         WHERE LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA) FILIAL_LOCAL_ENTREGA,"),
        QStringLiteral("       RE.CODIGO_REPRESENTANTE || '-' || RE.RAZAO_SOCIAL REPRESENTANTE_FANTASIA,"),
        QStringLiteral("       RE.RAZAO_SOCIAL NOME_FANTASIA_REPRESENTANTE,"),
        QStringLiteral("       (SELECT ER.FONE FROM TALVO_VEN.ENTIDADE ER WHERE ER.ID_ENTIDADE = RE.ID_ENTIDADE) FONE_REPRESENTANTE,"),
        QStringLiteral("       (SELECT ET.TIPO_ENTIDADE FROM TALVO_VEN.ENTIDADE ET"),
        QStringLiteral("         WHERE ET.ID_ENTIDADE = T.ID_ENTIDADE) TIPO_PESSOA_TRANSP,"),
        QStringLiteral("       TALVO_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
        QStringLiteral("       TALVO_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
        QStringLiteral("       TALVO_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"),
        QStringLiteral("       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,"),
        QStringLiteral("       TALVO_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,"),
        QStringLiteral("       TALVO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       TALVO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.DESTACA_ICMS, CP.CALCULA_FRETE, CP.CALCULA_ICMS_SOBRE_FRETE,"),
        QStringLiteral("       CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA, CP.VALIDA_SUFRAMA, CP.VENDA_ORGAO_PUBLICO,"),
        QStringLiteral("       EC.TIPO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P, TALVO_VEN.TRANSPORTADORA T,"),
        QStringLiteral("       TALVO_VEN.CONDICAO_PAGAMENTO CPG, TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE EN,"),
        QStringLiteral("       TALVO_FIN.REPRESENTANTE RE, TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_VEN.ROMANEIO RO,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO.CONFIG_TALVO CFG"),
        QStringLiteral(" WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_CONDICAO_PAGAMENTO = CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+)"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND C.ID_ENTIDADE = EN.ID_ENTIDADE"),
        QStringLiteral("   AND P.CODIGO_REPRESENTANTE = RE.CODIGO_REPRESENTANTE"),
        QStringLiteral("   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND N.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND P.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA"),
    });
    // Because of the GROUP BY, an order without notes gives no row at all, where a plain sum would
    // give one row with 0.
    Q_ConferePedido = consulta(this, "Q_ConferePedido", {
        QStringLiteral("select /*PRG#4492*/ sequencial_pedido, nvl(sum(valor_total), 0) valor_1 from talvo_mat.nota_saida"),
        QStringLiteral(" where sequencial_pedido = :sequencial_pedido group by sequencial_pedido"),
    });
    // Without a GROUP BY there is always one row, holding 0 when the order has no titles. For
    // titles of 1500.75 the first column gives 1500 and the second 1500.75; confereValorPedido
    // compares the second.
    Q_ConfereTitulo = consulta(this, "Q_ConfereTitulo", {
        QStringLiteral("select /*PRG#4492*/ trunc(nvl(sum(t.valor), 0)) valor, nvl(sum(t.valor), 0) valor_1"),
        QStringLiteral("  from talvo_fin.titulo_receber t, talvo_fin.relacionamento_titulo_receber r"),
        QStringLiteral(" where t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
        QStringLiteral("   and r.sequencial_pedido = :sequencial_pedido"),
    });
    // The print routines add their selection and order to this query, so its plain text is put
    // aside before any of them can change it.
    sql_impressao = Q_Imprime_Nota->SQL().Text();
    criaContextoImpressao();

    DS_Nota_Fiscal = new dataaware::DataSource(this);
    DS_Nota_Fiscal->setObjectName(QStringLiteral("DS_Nota_Fiscal"));
    DS_Nota_Fiscal->SetDataSet(Q_Nota_Fiscal);
    // Typing in the grid must not start an edit by itself; the note is changed through the editor.
    DS_Nota_Fiscal->SetAutoEdit(false);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Nota_Fiscal);
    DBGrid1->SetReadOnly(true);
    // Several rows can be marked, and the print, release and freight commands work on the marked
    // rows rather than on the current one.
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                        | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection | dataaware::dgMultiSelect);
    // The order of the columns matters: FormShow sets widths by position, with 4 for the company
    // name, 5 for the trade name and 10 for the seal number. A column put in before these shifts
    // the positions.
    DBGrid1->SetColumns({
        {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido")},
        {QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("Categoria")},
        {QStringLiteral("NOTA_SAIDA"), QStringLiteral("Nota Fiscal")},
        {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente")},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
        {QStringLiteral("NOME_FANTAZIA"), QStringLiteral("Fantasia")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor")},
        {QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação")},
        {QStringLiteral("BOLETO"), QStringLiteral("Boleto")},
        {QStringLiteral("DUPLICATA"), QStringLiteral("Duplicata")},
        {QStringLiteral("SELO_FISCAL_NUMERO"), QStringLiteral("Selo Fiscal")},
        {QStringLiteral("SELO_FISCAL_DIGITO"), QStringLiteral("Díg.")},
        {QStringLiteral("SELO_FISCAL_SERIE"), QStringLiteral("Serie")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão")},
        {QStringLiteral("DATA_SAIDA"), QStringLiteral("Saída")},
    });
    // Compares the text that the query's DECODE produces, so both must be changed together. A note
    // whose status has no text there keeps the grid's default colours.
    DBGrid1->SetRowColorRule([](const dataaware::GridRow& row) {
        dataaware::RowColors cores;
        const QString s = row.text(QStringLiteral("DESCRICAO_SITUACAO"));
        if (s == QLatin1String("Gerada"))
            cores.foreground = Qt::darkGreen;
        else if (s == QLatin1String("Impressa"))
            cores.foreground = Qt::black;
        else if (s == QLatin1String("Cancelada"))
            cores.foreground = Qt::gray;
        else if (s == QLatin1String("Denegada"))
            cores.foreground = QColor(29, 158, 165);
        return cores;
    });

    // Captions and hints are read as UTF-8 because they hold accented letters; the object name is
    // plain Latin.
    auto botao = [this](const char* nome, const char* legenda, const char* dica = "") {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(legenda),
                                           QString::fromUtf8(dica), this);
    };
    B_Desfazer = botao("B_Desfazer", "&Desfazer",
                       "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.");
    b_imprime_nota = botao("b_imprime_nota", "&Nota Fiscal");
    b_imprime_boleto = botao("b_imprime_boleto", "&Boleto");
    b_imprime_duplicata = botao("b_imprime_duplicata", "&Duplicata");
    b_Selecionar = botao("b_Selecionar", "Selecionar &Todos");
    b_volumes = botao("b_volumes", "&Alterar Volumes", "Alterar volumes da nota");
    b_Exportacao_Frete = botao("b_Exportacao_Frete", "Gerar CTRC");
    SpeedButton2 = botao("SpeedButton2", "Alterar Obs", "Alterar Observação");
    SpeedButton1 = botao("SpeedButton1", "Liberar Notas");
    b_ordem_entrega = botao("b_ordem_entrega", "&Ordem Entrega");
    b_Cancelar = botao("b_Cancelar", "&Cancela");
    b_Adiciona = botao("b_Adiciona", "&Adiciona");
    b_modifica = botao("b_modifica", "&Modifica");
    b_excluir = botao("b_excluir", "&Exclui");
    b_receituario = botao("b_receituario", "&Receituário");
    for (auto* b : {B_Desfazer, b_imprime_nota, b_imprime_boleto, b_imprime_duplicata, b_Selecionar, b_volumes,
                    b_Exportacao_Frete, SpeedButton2, SpeedButton1, b_ordem_entrega})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    // Hidden until FormShow has read the settings that decide on each of them.
    for (auto* b : {B_Desfazer, b_Exportacao_Frete, SpeedButton1, b_Adiciona, b_modifica, b_excluir})
        b->SetVisible(false);
    // The inherited buttons give way to this window's own, which follow the rules for the current
    // note.
    for (auto* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
        b->SetVisible(false);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    LabelPeso = new QLabel(this);
    // The object name differs from the member's name, so a search by name has to use DBText1.
    LabelPeso->setObjectName(QStringLiteral("DBText1"));

    auto* corpo = new QWidget(this);
    auto* linhas = new QVBoxLayout(corpo);
    linhas->setContentsMargins(6, 4, 6, 6);
    auto* topo = new QHBoxLayout;
    for (auto* b : {B_Desfazer, b_imprime_nota, b_imprime_boleto, b_imprime_duplicata, b_Selecionar, b_volumes,
                    b_Exportacao_Frete, SpeedButton2, SpeedButton1, b_ordem_entrega})
        topo->addWidget(b);
    topo->addStretch(1);
    linhas->addLayout(topo);
    auto* meio = new QHBoxLayout;
    meio->addWidget(DBGrid1, 1);
    auto* direita = new QVBoxLayout;
    for (auto* b : {b_Cancelar, b_Adiciona, b_modifica, b_excluir, b_receituario})
        direita->addWidget(b);
    direita->addStretch(1);
    meio->addLayout(direita);
    linhas->addLayout(meio, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Quantidade"), this));
    rodape->addWidget(Label3);
    rodape->addSpacing(20);
    rodape->addWidget(new QLabel(QStringLiteral("Peso Total"), this));
    rodape->addWidget(LabelPeso);
    rodape->addSpacing(20);
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total"), this));
    rodape->addWidget(Label4);
    rodape->addStretch(1);
    // Repeats the colours of the row rule above; a change to one has to be made in the other.
    const std::pair<const char*, QColor> legenda[] = {{"Gerada", Qt::darkGreen},
                                                      {"Impressa", Qt::black},
                                                      {"Cancelada", Qt::gray},
                                                      {"Denegada", QColor(29, 158, 165)}};
    for (const auto& [texto, cor] : legenda) {
        auto* l = new QLabel(QString::fromLatin1(texto), this);
        l->setStyleSheet(QStringLiteral("color: %1").arg(cor.name()));
        rodape->addWidget(l);
    }
    linhas->addLayout(rodape);
    formLayout()->addWidget(corpo, 1);

    MainTable = Q_Nota_Fiscal;
    // The handlers leave early through ui::Abort or an exception, so each click runs inside
    // ui::guarded.
    SpeedButton1->OnClick = [this](QObject* s) { ui::guarded([&] { SpeedButton1Click(s); }); };
    b_excluir->OnClick = [this](QObject* s) { ui::guarded([&] { b_excluirClick(s); }); };
    b_Selecionar->OnClick = [this](QObject* s) { ui::guarded([&] { b_SelecionarClick(s); }); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { ui::guarded([&] { OnCliqueTitulo(c); }); };
    b_imprime_nota->OnClick = [this](QObject* s) { ui::guarded([&] { b_imprime_notaClick(s); }); };
    B_Desfazer->OnClick = [this](QObject* s) { ui::guarded([&] { B_DesfazerClick(s); }); };
    b_imprime_duplicata->OnClick = [this](QObject* s) { ui::guarded([&] { b_imprime_duplicataClick(s); }); };
    SpeedButton2->OnClick = [this](QObject* s) { ui::guarded([&] { SpeedButton2Click(s); }); };
    b_Cancelar->OnClick = [this](QObject* s) { ui::guarded([&] { b_CancelarClick(s); }); };
    b_Adiciona->OnClick = [this](QObject* s) { ui::guarded([&] { b_AdicionaClick(s); }); };
    b_modifica->OnClick = [this](QObject* s) { ui::guarded([&] { b_modificaClick(s); }); };
    b_volumes->OnClick = [this](QObject* s) { ui::guarded([&] { b_volumesClick(s); }); };
    b_imprime_boleto->OnClick = [this](QObject* s) { ui::guarded([&] { b_imprime_boletoClick(s); }); };
    b_ordem_entrega->OnClick = [this](QObject* s) { ui::guarded([&] { b_ordem_entregaClick(s); }); };
    b_receituario->OnClick = [this](QObject* s) { ui::guarded([&] { b_receituarioClick(s); }); };
    b_Exportacao_Frete->OnClick = [this](QObject* s) { ui::guarded([&] { b_Exportacao_FreteClick(s); }); };
    // The grid's menu clicks a button only while it is enabled (add, change and delete
    // also only while shown); a double click changes the note.
    PopupMenu2 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu2"), this);
    const struct {
        const char* nome;
        const char* legenda;
        const char* atalho;
        dataaware::TSpeedButton* botao;
        bool visivel;
    } itens[] = {
        {"Adiciona1", "&Adiciona", "Ins", b_Adiciona, true},       {"Modifica1", "&Modifica", "Return", b_modifica, true},
        {"Exclui1", "&Exclui", "Ctrl+Del", b_excluir, true},         {"Cancela1", "&Cancela", "Alt+C", b_Cancelar, false},
        {"NotaFiscal1", "&Nota Fiscal", "Alt+N", b_imprime_nota, false}, {"Boleto1", "&Boleto", "Alt+B", b_imprime_boleto, false},
        {"SelecionarTodos1", "Selecionar &Todos", "Alt+T", b_Selecionar, false},
        {"Duplicata1", "&Duplicata", "Alt+D", b_imprime_duplicata, false},
    };
    for (const auto& i : itens) {
        auto* item = PopupMenu2->add(new dataaware::TMenuItem(QString::fromLatin1(i.nome), QString::fromUtf8(i.legenda),
                                                              QKeySequence(QString::fromLatin1(i.atalho)), PopupMenu2));
        // Together with addAction this makes the shortcuts work anywhere in the window, without
        // opening the menu first.
        item->setShortcutContext(Qt::WindowShortcut);
        addAction(item);
        // The click handler outlives this local table, so it captures copies of the button and the
        // flag and not a reference to the entry.
        dataaware::TSpeedButton* botao = i.botao;
        const bool visivel = i.visivel;
        item->OnClick = [botao, visivel](QObject*) {
            if (botao->Enabled() && (!visivel || botao->Visible()))
                botao->Click();
        };
        // Kept in a member because Q_Nota_FiscalAfterScroll enables and disables this item apart
        // from its button.
        if (QLatin1String(i.nome) == QLatin1String("NotaFiscal1"))
            NotaFiscal1 = item;
    }
    PopupMenu2->add(new dataaware::TMenuItem(QStringLiteral("Legenda1"), QStringLiteral("&Legenda"),
                                             QKeySequence(QStringLiteral("Alt+L")), PopupMenu2));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    DBGrid1->OnDblClick = [this](QObject*) {
        if (b_modifica->Enabled() && b_modifica->Visible())
            b_modifica->Click();
    };
    // Both are children of this window and so end with it, but the Window flag makes them open as
    // windows of their own instead of inside this one.
    F_Nota_Faturada_Volumes = new TF_Nota_Faturada_Volumes(*this, this);
    F_Nota_Faturada_Volumes->setWindowFlag(Qt::Window);
    F_Receituarios = new TF_Receituarios(*this, this);
    F_Receituarios->setWindowFlag(Qt::Window);
    resize(980, 520);
    // A second window leaves the pointer on the first one.
    if (!F_Nota_Faturada)
        F_Nota_Faturada = this;
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    if (F_Nota_Faturada == this)
        F_Nota_Faturada = nullptr;
}

// Without a context, or with an empty or non-numeric value, the result is 0. The list query
// demands a load above 0, so the window then shows no notes.
double TF_Nota_Faturada::romaneio() const
{
    return contexto_ ? contexto_->campoRomaneio(QStringLiteral("sequencial_romaneio")).toDouble() : 0;
}

// True when the load's MARCHANT value is above 0 or its DISTRIBUIR value is 'C'; false without a
// context. It steers the trade-bill statement, the deletion and the payment-slip source.
bool TF_Nota_Faturada::marchantOuDistribuicao() const
{
    return contexto_
        && (contexto_->campoRomaneio(QStringLiteral("marchant")).toDouble() > 0
            || contexto_->campoRomaneio(QStringLiteral("distribuir")).toString() == QLatin1String("C"));
}

// Prepares the window for the load in the context. Settings come first, then the notes, then what
// depends on the first note's company, and last the command states. Several commands test members
// that are filled only here, so they rely on the window having been shown.
void TF_Nota_Faturada::FormShow(QObject* Sender)
{
    // The list's own showing opens the main query: the load must be set before.
    Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio"))->SetAsFloat(romaneio());
    TF_EntryGrid2::FormShow(Sender);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select /*PRG#4492*/ utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor"),
                      QStringLiteral("  from talvo_ven.parametros where codigo_empresa = :empresa")});
    q.ParamByName(QStringLiteral("empresa"))->SetValue(frame::EmpresaAtual());
    q.Open();
    // A company without a parameter row leaves the three electronic-note settings at the values
    // they had.
    if (!q.Eof()) {
        utiliza_nfe = q.Fields()[0]->AsInteger();
        tipo_ambiente = q.Fields()[1]->AsInteger();
        tipo_emissor = q.Fields()[2]->AsInteger();
    }
    q.Close();
    // Insertions stay blocked until b_AdicionaClick allows one.
    novo_registro = 0;
    controla_formulario = frame::ValorConfiguracao(QStringLiteral("controla_formulario")).toDouble();
    forma_faturamento = frame::ValorConfiguracao(QStringLiteral("forma_faturamento")).toString();
    SetCaption(QStringLiteral("Notas Faturadas  -  Romaneio: ") + format::FloatToStr(romaneio()));
    reabre(Q_Parametros, QStringLiteral("codigo_empresa"),
           contexto_ ? contexto_->campoEmpresa(QStringLiteral("codigo_empresa")) : QVariant());
    // A company without a parameter row counts as one that uses no seals.
    utiliza_selo_fiscal = Q_Parametros->Eof() ? 0 : Q_Parametros->FieldByName(QStringLiteral("utiliza_selo_fiscal"))->AsInteger();
    // A width of 0 hides the seal column without removing it, so the positions of the other
    // columns stay valid.
    DBGrid1->setColumnWidth(10, utiliza_selo_fiscal == 1 ? 70 : 0);
    B_Desfazer->SetVisible(forma_faturamento == QLatin1String("P"));
    // Adding, changing and deleting by hand are offered only where manual billing is switched on;
    // the rules for the current note later enable or disable the buttons but do not show them.
    const bool manual = frame::ValorConfiguracao(QStringLiteral("faturamento_manual")).toInt() == 1;
    for (auto* b : {b_Adiciona, b_modifica, b_excluir})
        b->SetVisible(manual);
    Label3->clear();
    Label4->clear();
    Ativa_Query(romaneio());
    // Ativa_Query may have returned to the note that was current before, so the cursor is moved to
    // the first one explicitly.
    Q_Nota_Fiscal->First();
    // The branch of business is taken from the company of the first note. An empty list leaves it
    // blank, and then none of the tests for a certain branch holds.
    ramo_ = Q_Nota_Fiscal->Eof()
        ? QString()
        : frame::RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    // LINHA holds the number of notes on each row, so any row would do. With no notes the label
    // stays cleared.
    if (!Q_Nota_Fiscal->Eof())
        Label3->setText(Q_Nota_Fiscal->FieldByName(QStringLiteral("LINHA"))->AsString());
    Label4->setText(format::FormatFloat(QStringLiteral("###,###,##0.00"),
                                        Q_Total->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat()));
    b_volumes->SetVisible(ramo_ == QLatin1String("OUTR"));
    reabre(Q_Romaneio, QStringLiteral("sequencial_romaneio"), romaneio());
    // The freight button appears when the setting asks for it or when the load's carrier is itself
    // a transport company of the group.
    b_Exportacao_Frete->SetVisible(frame::ValorConfiguracao(QStringLiteral("EXPORTACAO_FRETE")).toInt() == 1
                                   || !Q_Romaneio->IsEmpty());
    if (b_Exportacao_Frete->Visible())
        legendaFrete();
    reabre(Q_VerificaMarchant, QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio());
    reabre(Q_VerificaDistribuicao, QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio());
    const bool frig = ramoFrigorifico(ramo_);
    // The base of the trade-bill routines' query.
    const QString base = edoc::NomeConsultaDuplicata(ramo_, marchantOuDistribuicao(), [this]() -> double {
        if (Q_Nota_Fiscal->IsEmpty())
            return 0;
        reabre(Q_VerificaMarchant, QStringLiteral("SEQUENCIAL_ROMANEIO"),
               Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        return Q_VerificaMarchant->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
    });
    // Keeps the plain text of the chosen trade-bill statement, in the same way as sql_impressao
    // does for the notes.
    sql_impressao_duplicata = query(base)->SQL().Text();
    // Meat companies see the trade name, the others the company name; the column not wanted gets
    // width 0. The trade name narrows from 225 to 192 when the seal column takes 70 beside it.
    DBGrid1->setColumnWidth(4, frig ? 0 : 225);
    DBGrid1->setColumnWidth(5, frig ? (utiliza_selo_fiscal == 1 ? 192 : 225) : 0);
    if (!frig) {
        SpeedButton1->SetVisible(false);
    } else {
        if (contexto_ && contexto_->adicionarBloqueado == 1)
            b_Adiciona->SetEnabled(false);
        // Releasing notes for a new print needs form control, and is not offered when utiliza_nfe,
        // tipo_ambiente and tipo_emissor are all 1.
        SpeedButton1->SetVisible(controla_formulario == 1
                                 && !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
        // Comes after the block on adding above, so with no lots distributed the employee's
        // ALTERAR_NOTA_SAIDA flag replaces that state: 1 enables adding and deleting, anything
        // else or an empty list disables both. Once lots are distributed, deletion is enabled only
        // if the context permits it, and otherwise both buttons keep their state.
        if (marchantOuDistribuicao()) {
            reabre(Q_Distribuido, QStringLiteral("sequencial_romaneio"), romaneio());
            const double distribuido = Q_Distribuido->FieldByName(QStringLiteral("quantidade"))->AsFloat();
            const bool altera = !Q_Nota_Fiscal->IsEmpty()
                && Q_Nota_Fiscal->FieldByName(QStringLiteral("ALTERAR_NOTA_SAIDA"))->AsInteger() == 1;
            if (distribuido <= 0) {
                b_Adiciona->SetEnabled(altera);
                b_excluir->SetEnabled(altera);
            } else if (contexto_ && contexto_->permiteExcluirDistribuido) {
                b_excluir->SetEnabled(true);
            }
        }
    }
    CalculaPeso();
    // The right to cancel belongs to the connected user's employee record. A missing record or a
    // value other than 1 means no.
    Permite_Cancelar = frame::BuscaCampoTabela(QStringLiteral("TALVO_RH.FUNCIONARIO"), QStringLiteral("CANCELAR_PEDIDO"),
                                               QStringLiteral("USERNAME"), QString(), frame::UsuarioBanco().trimmed())
                           .toInt()
        == 1;
    b_ordem_entrega->SetVisible(ramo_ == QLatin1String("AGRI"));
    // The scroll hook may already have run while the list was opening, before the branch, the
    // right to cancel and the visible buttons were settled. Running it once more puts the commands
    // in the state that fits the first note.
    Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
}

// Reloads the notes of a load and its total while keeping the user's place. The place is
// remembered by the note's key and not by a bookmark, because the rows are fetched anew; if that
// note is gone, the search finds nothing. The total is only fetched here: FormShow and
// B_DesfazerClick write it to Label4.
void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio)
{
    const QVariant atual = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
        ? Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value()
        : QVariant();
    reabre(Q_Nota_Fiscal, QStringLiteral("romaneio"), Sequencial_Romaneio);
    if (atual.isValid())
        Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    reabre(Q_Total, QStringLiteral("romaneio"), Sequencial_Romaneio);
}

// Reads the weight from the database again, so it is called after commands that may have added,
// changed, cancelled or deleted notes. It is shown with three decimals.
void TF_Nota_Faturada::CalculaPeso()
{
    reabre(Q_Peso_Romaneio, QStringLiteral("sequencial_romaneio"), romaneio());
    LabelPeso->setText(format::FormatFloat(QStringLiteral(",0.000"),
                                           Q_Peso_Romaneio->FieldByName(QStringLiteral("PESO"))->AsFloat()));
}

// Sets the commands for the note under the cursor. It collects the row, the window's settings and
// the present state of the buttons, lets regrasLinhaAtual decide, and writes the answer back. The
// present state goes in so that the rules can leave a command as it is. The queries opened here
// are others than the list's own, so the hook does not trigger itself.
void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(db::DataSet&)
{
    // The hook can be reached while the list is closed, and then there are no fields to read.
    if (!Q_Nota_Fiscal->Active())
        return;
    auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome)); };
    LinhaNota linha;
    ContextoRegras ctx;
    ctx.ramo = ramo_;
    ctx.utilizaSeloFiscal = utiliza_selo_fiscal == 1;
    ctx.adicionarBloqueado = contexto_ && contexto_->adicionarBloqueado == 1;
    ctx.permiteCancelar = Permite_Cancelar;
    ctx.controlaFormulario = controla_formulario;
    ctx.freteVisivel = b_Exportacao_Frete->Visible();
    // Asks the database on each move in the list, so it is done only when the freight button is
    // there to profit from it.
    if (ctx.freteVisivel) {
        reabre(Q_VerificaFreteCTRC, QStringLiteral("sequencial_romaneio"), romaneio());
        ctx.freteSemCtrc = !Q_VerificaFreteCTRC->IsEmpty();
    }
    ctx.marchantOuDistribuicao = marchantOuDistribuicao();
    // The count is open only for loads where FormShow asked for it; otherwise the context keeps
    // its initial value.
    if (Q_Distribuido->Active())
        ctx.distribuido = Q_Distribuido->FieldByName(QStringLiteral("quantidade"))->AsFloat();
    ctx.listaVazia = Q_Nota_Fiscal->IsEmpty();
    if (!ctx.listaVazia) {
        linha.situacao = campo("SITUACAO")->AsString();
        linha.descricaoSituacao = campo("DESCRICAO_SITUACAO")->AsString();
        linha.notaSaida = campo("NOTA_SAIDA")->AsFloat();
        linha.maiorNota = campo("MAIOR_NOTA")->AsFloat();
        linha.alterarNotaSaida = campo("ALTERAR_NOTA_SAIDA")->AsInteger();
        linha.duplicata = campo("DUPLICATA")->AsString();
        linha.operacaoPedido = campo("OPERACAO_PEDIDO")->AsString();
        // The search for a cancelled note of the same order is limited to generated notes that the
        // user may change, which saves a query on the other rows.
        if (linha.descricaoSituacao == QLatin1String("Gerada") && linha.alterarNotaSaida == 1) {
            reabre(Q_VerificaBExcluir, QStringLiteral("sequencial_pedido"), campo("SEQUENCIAL_PEDIDO")->Value());
            linha.pedidoTemNotaCancelada = !Q_VerificaBExcluir->IsEmpty();
        }
    }
    EstadoComandos e;
    e.observacao = SpeedButton2->Enabled();
    e.gridEditavel = !DBGrid1->ReadOnly();
    e.desfazer = B_Desfazer->Enabled();
    e.frete = b_Exportacao_Frete->Enabled();
    e.legendaFrete = b_Exportacao_Frete->Caption();
    e.adiciona = b_Adiciona->Enabled();
    e.liberar = SpeedButton1->Enabled();
    e.cancelar = b_Cancelar->Enabled();
    e.modifica = b_modifica->Enabled();
    e.exclui = b_excluir->Enabled();
    e.imprimeNota = b_imprime_nota->Enabled();
    e.itemNotaFiscal = NotaFiscal1->Enabled();
    e.imprimeDuplicata = b_imprime_duplicata->Enabled();
    e.receituario = b_receituario->Visible();
    // Without a current note there is nothing for the rules to judge. Printing is disabled and the
    // prescriptions button hidden; the other commands keep the state they had.
    if (ctx.listaVazia) {
        b_imprime_nota->SetEnabled(false);
        b_receituario->SetVisible(false);
        return;
    }
    e = regrasLinhaAtual(linha, ctx, e);
    SpeedButton2->SetEnabled(e.observacao);
    DBGrid1->SetReadOnly(!e.gridEditavel);
    // The mask asks for seven digits, a space and one more digit, and is needed only while the
    // grid accepts typing.
    if (e.gridEditavel)
        if (auto* selo = Q_Nota_Fiscal->FieldByName(QStringLiteral("SELO_FISCAL_NUMERO")))
            selo->SetEditMask(QStringLiteral("0000000 0"));
    B_Desfazer->SetEnabled(e.desfazer);
    b_Exportacao_Frete->SetEnabled(e.frete);
    b_Exportacao_Frete->SetCaption(e.legendaFrete);
    b_Adiciona->SetEnabled(e.adiciona);
    SpeedButton1->SetEnabled(e.liberar);
    b_Cancelar->SetEnabled(e.cancelar);
    b_modifica->SetEnabled(e.modifica);
    b_excluir->SetEnabled(e.exclui);
    b_imprime_nota->SetEnabled(e.imprimeNota);
    // The menu item has a state of its own and must be set beside the button.
    NotaFiscal1->SetEnabled(e.itemNotaFiscal);
    b_imprime_duplicata->SetEnabled(e.imprimeDuplicata);
    b_receituario->SetVisible(e.receituario);
}

// The caption is more than a label: b_Exportacao_FreteClick reads it to choose the window to open.
// "Gerar CTRC" means that some note of the load lacks a freight bill; "CTRC" means that none does,
// which is also the case for a load without notes.
void TF_Nota_Faturada::legendaFrete()
{
    reabre(Q_VerificaFreteCTRC, QStringLiteral("sequencial_romaneio"), romaneio());
    b_Exportacao_Frete->SetCaption(Q_VerificaFreteCTRC->IsEmpty() ? QStringLiteral("CTRC") : QStringLiteral("Gerar CTRC"));
}

// Collects the marked notes and opens the window that creates freight bills or the one that shows
// them, depending on the button's caption. The marked rows need not include the current one.
void TF_Nota_Faturada::b_Exportacao_FreteClick(QObject*)
{
    if (!b_Exportacao_Frete->Enabled())
        return;
    if (DBGrid1->SelectedRows().Count() == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::mtInformation, {ui::mbOK});
        return;
    }
    // The chosen notes and the load's freight mode.
    QList<NotaSelecionada> notas;
    const db::Bookmark atual = Q_Nota_Fiscal->GetBookmark();
    for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
        Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows().Items(i));
        auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome))->Value(); };
        // The values are copied out, because the fields change with each move of the cursor and
        // the window opened later needs all the notes at once.
        notas << NotaSelecionada{campo("SEQUENCIAL_NOTA_SAIDA"), campo("SEQUENCIAL_PEDIDO"), campo("CODIGO_EMPRESA")};
    }
    Q_Nota_Fiscal->GotoBookmark(atual);
    const QVariant carga = romaneio();
    const QVariant frete = contexto_ ? contexto_->campoRomaneio(QStringLiteral("frete")) : QVariant();
    // The context's freight mode has priority. If it supplies none, the mode is looked up by the
    // load's key.
    const QString freteCarga = frete.isValid() ? frete.toString() : FreteDaCarga(carga);
    // Serves both window types, which share these members without this code relying on a common
    // base. The owning pointer frees the window after the modal run, also when that run throws.
    // The values must be set before ShowModal.
    auto abre = [&](auto* janela) {
        const std::unique_ptr<std::remove_pointer_t<decltype(janela)>> dona(janela);
        janela->sequencial_romaneio = carga;
        janela->frete_romaneio = freteCarga;
        janela->Notas = notas;
        janela->ShowModal();
    };
    if (b_Exportacao_Frete->Caption() == QLatin1String("Gerar CTRC"))
        abre(new TF_GerarFrete());
    else if (b_Exportacao_Frete->Visible())
        abre(new TF_Nota_Faturada_CTRC(this));
    // Bills may have been created in the window, so the caption is worked out again; otherwise the
    // next click could choose by an outdated text.
    if (b_Exportacao_Frete->Visible())
        legendaFrete();
}

// Writes one audit line under this window's name and keeps its text in Log_Talvo.
void TF_Nota_Faturada::auditoria(const QString& texto, const QString& acao)
{
    Log_Talvo = texto;
    frame::GravaLogAuditoria(texto, acao, QStringLiteral("F_Nota_Faturada"));
}

// True means that the command must stop, and the user has then been told. Marked rows alone are
// not enough: with three notes marked and the cursor on a fourth, unmarked one, the command is
// refused too. The release and note-print commands answer with ui::Abort.
bool TF_Nota_Faturada::semSelecao()
{
    if (DBGrid1->SelectedRows().Count() == 0 || !DBGrid1->SelectedRows().CurrentRowSelected()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), ui::mtInformation, {ui::mbOK});
        DBGrid1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// Releases the marked notes for another print. The audit line is written at the click, before the
// selection check and the question, so it records the request and not its outcome.
void TF_Nota_Faturada::SpeedButton1Click(QObject*)
{
    auditoria(QStringLiteral("(Liberação) - Nota Saída: ") + Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString()
                  + QStringLiteral(" - Usuário: ") + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
                  + frame::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("update"));
    if (semSelecao())
        ui::Abort();
    const db::Bookmark atual = Q_Nota_Fiscal->GetBookmark();
    // List 0 may hold keys from an earlier command, so it is emptied before the marked notes go
    // in. liberaNotasReimpressao is passed only the connection and not the keys.
    frame::LimpaClausulaIn(0);
    for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
        Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows().Items(i));
        frame::InsereClausulaIn(0, Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
    }
    // Reading the marked rows moved the cursor, so it goes back before the question is shown.
    Q_Nota_Fiscal->GotoBookmark(atual);
    if (ui::MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "),
                       ui::mtConfirmation, ui::mbYesNo)
        != ui::mrYes)
        return;
    // A returned text is a refusal: it is shown and the list is left as it is. No text means
    // success.
    if (const auto recusa = liberaNotasReimpressao(frame::Data_Base())) {
        ui::MessageDlg(*recusa, ui::mtError, {ui::mbOK});
        return;
    }
    ui::MessageDlg(QStringLiteral("Processo concluído com sucesso!"), ui::mtInformation, {ui::mbOK});
    Ativa_Query(romaneio());
}

// Deletes the current note, not the marked ones. In a meat company the note's titles are dealt
// with in the same step; elsewhere the note alone goes, in a transaction of its own.
void TF_Nota_Faturada::b_excluirClick(QObject*)
{
    auditoria(QStringLiteral("(Exclusão) - Nota Saída: ") + Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString()
                  + QStringLiteral(" - Usuário: ") + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
                  + frame::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("delete"));
    // Read before the deletion, since the row and its key are gone from the list afterwards.
    numero_nota = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Judged by the company of this very note, while ramo_ comes from the first note in the list.
    const QString ramoNota =
        frame::RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    // Removes the row from the cache and sends the deletion to the database at once. It is a
    // callable so that either branch can run it inside its own unit of work.
    auto apaga = [this] {
        Q_Nota_Fiscal->Delete();
        Q_Nota_Fiscal->ApplyUpdates();
    };
    try {
        if (ramoFrigorifico(ramoNota)) {
            excluiNotaComTitulos(frame::Data_Base(), romaneio(), numero_nota, marchantOuDistribuicao(), apaga);
        } else {
            // If the deletion throws, the commit is not reached.
            db::Transaction t(frame::Data_Base());
            apaga();
            t.commit();
        }
        // Empties the cache of changes only after the database work has succeeded.
        Q_Nota_Fiscal->CommitUpdates();
    } catch (...) {
        // The row is already missing from the cache at this point. Reloading brings the list back
        // to what the database holds before the error goes on to the caller.
        Ativa_Query(romaneio());
        throw;
    }
    if (ramoFrigorifico(ramo_) && contexto_ && contexto_->adicionarBloqueado == 1)
        b_Adiciona->SetEnabled(false);
    Ativa_Query(romaneio());
    CalculaPeso();
}

// Marks all notes by walking through the list, since marking works on the current row. Drawing is
// held back meanwhile. The cursor ends on the first note, which is marked, so semSelecao accepts
// the selection afterwards.
void TF_Nota_Faturada::b_SelecionarClick(QObject*)
{
    Q_Nota_Fiscal->DisableControls();
    for (Q_Nota_Fiscal->First(); !Q_Nota_Fiscal->Eof(); Q_Nota_Fiscal->Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Nota_Fiscal->First();
    Q_Nota_Fiscal->EnableControls();
}

// Prints the marked notes in four stages: collect the keys and check the values, settle the first
// form number if forms are controlled, generate electronic notes, and run the configured print
// routine. Leaving at any of the first two stages prints nothing.
void TF_Nota_Faturada::b_imprime_notaClick(QObject*)
{
    if (semSelecao())
        ui::Abort();
    QList<int> ids;
    bool pendente = false;
    // Both key stores are emptied, as a selection can fill either of them, depending on each
    // note's company.
    clausula_in.clear();
    frame::LimpaClausulaIn(0);
    const db::Bookmark atual = Q_Nota_Fiscal->GetBookmark();
    Q_Nota_Fiscal->DisableControls();
    try {
        for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows().Items(i));
            const QString descricao = Q_Nota_Fiscal->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
            // Cancelled and denied notes may be marked, for instance by selecting all, and are
            // passed over without a message.
            if (descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada"))
                continue;
            const double chave = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
            // Keys of meat companies go to list 0; the others form a comma-separated text, so keys
            // 101 and 102 become "101,102".
            if (ramoFrigorifico(frame::RamoAtividadeEmpresa(
                    Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat())))
                frame::InsereClausulaIn(0, chave);
            else
                clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + format::FloatToStr(chave);
            const int semValidade = Q_Nota_Fiscal->FieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL"))->AsInteger();
            // With tipo_ambiente 2 each remaining note goes to the electronic generator. With 1,
            // only notes whose category does not produce a document without fiscal validity go
            // there.
            if (utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && semValidade == 0)))
                ids << int(chave);
            // The counterpart of the test above: with tipo_ambiente 1 and the category flag at 1,
            // the note stays out of ids and a separate document is printed for it at the end.
            if (utiliza_nfe == 1 && tipo_ambiente == 1 && semValidade == 1)
                pendente = true;
            // The check reads the current row, so it has to run while the cursor is on this note.
            // One refusal ends the whole print, and the cursor stays on the note concerned.
            if (!confereValorPedido()) {
                Q_Nota_Fiscal->EnableControls();
                return;
            }
        }
    } catch (...) {
        Q_Nota_Fiscal->GotoBookmark(atual);
        Q_Nota_Fiscal->EnableControls();
        throw;
    }
    Q_Nota_Fiscal->GotoBookmark(atual);
    Q_Nota_Fiscal->EnableControls();

    // Without form control there is no number to ask for. With it, ok stays false until the number
    // dialog has been confirmed.
    bool ok = controla_formulario == 0;
    if (controla_formulario > 0) {
        const QString codigoEmpresa = contexto_ ? contexto_->campoEmpresa(QStringLiteral("codigo_empresa")).toString() : QString();
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // True when paper forms are numbered from the tables, which is the case without electronic
        // notes or with tipo_ambiente 2. Otherwise the number comes from gerar_numero_nfe.
        const bool formulario = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
        // Meat companies continue from the highest note of the same company, series and kind,
        // taken from the current note's category: after 1500 comes 1501, and the very first is 1.
        // The others count in NOTA_SAIDA_SEQUENCIA by company alone.
        if (formulario && ramoFrigorifico(ramo_)) {
            q.SQL().setLines({QStringLiteral("select /*PRG#4492*/ nvl(max(Nota_Saida), 0) + 1 from talvo_mat.nota_saida"),
                              QStringLiteral(" where serie = :serie and especie = :especie and codigo_empresa = :empresa")});
            q.ParamByName(QStringLiteral("serie"))->SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SERIE_CATEGORIA"))->Value());
            q.ParamByName(QStringLiteral("especie"))->SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("ESPECIE_CATEGORIA"))->Value());
        } else if (formulario) {
            q.SQL().setLines({QStringLiteral("select /*PRG#4492*/ nvl(max(Sequencia_Nota), 0) + 1 from talvo_mat.nota_saida_sequencia"),
                              QStringLiteral(" where codigo_empresa = :empresa")});
        } else {
            q.SQL().setLines({QStringLiteral(" Select /*PRG#4492*/ talvo_mat.gerar_numero_nfe(:empresa,'NS') Nota_Saida from dual")});
        }
        // Each of the three statements above has this parameter, so it is bound once for them all.
        q.ParamByName(QStringLiteral("empresa"))->SetValue(codigoEmpresa);
        q.Open();
        // The number dialog works on this window and finds the expected number here, so it must be
        // set before the dialog opens.
        v_numero_aux = q.Fields()[0]->AsFloat();
        q.Close();
        // The first form number: the expected one offered, the typed one kept.
        TF_Numero_Nota F_Numero_Nota(*this, this);
        F_Numero_Nota.setWindowFlag(Qt::Window);
        F_Numero_Nota.ShowModal();
        ok = F_Numero_Nota.ok;
        if (!ok)
            return;
        bool numero = false;
        // The typed text arrives in v_aux. Empty or non-numeric input fails the conversion and
        // stops the print.
        numero_nota_inicial = v_aux.trimmed().toDouble(&numero);
        if (!numero) {
            ui::MessageDlg(QStringLiteral("Número Inválido!"), ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        if (formulario) {
            // A number that differs from the expected one is allowed, but only after the user
            // confirms it.
            if (v_numero_aux != numero_nota_inicial
                && ui::MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + format::FloatToStr(v_numero_aux)
                                      + QStringLiteral("\rConfirma a Impressão da Nota de número: ")
                                      + format::FloatToStr(numero_nota_inicial) + QStringLiteral("?"),
                                  ui::mtInformation, ui::mbYesNo)
                    != ui::mrYes)
                ui::Abort();
            // A number already used by the same company with the same series and kind is refused
            // outright. The same number in another series passes.
            if (ramoFrigorifico(ramo_)) {
                db::Query existe;
                existe.SetDatabase(&frame::Data_Base());
                existe.SQL().setLines({QStringLiteral("select /*PRG#4492*/ 1 from talvo_mat.nota_saida"),
                                       QStringLiteral(" where nota_saida = :numero and codigo_empresa = :empresa"),
                                       QStringLiteral("   and serie = :serie and especie = :especie")});
                existe.ParamByName(QStringLiteral("numero"))->SetAsFloat(numero_nota_inicial);
                existe.ParamByName(QStringLiteral("empresa"))->SetValue(codigoEmpresa);
                existe.ParamByName(QStringLiteral("serie"))->SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SERIE_CATEGORIA"))->Value());
                existe.ParamByName(QStringLiteral("especie"))->SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("ESPECIE_CATEGORIA"))->Value());
                existe.Open();
                if (!existe.Eof()) {
                    ui::MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), ui::mtError, {ui::mbOK});
                    ui::Abort();
                }
            }
        }
    }
    if (!ok)
        return;
    // Cancelled notes and categories without fiscal validity may have left ids empty, and then no
    // generator window is opened. Without form control the runs get -1 in place of a first number.
    if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2) && !ids.isEmpty()) {
        // More than 200 notes go in runs of 200, the form number moving on.
        for (const LoteNFe& lote : lotesNFe(ids, controla_formulario > 0 ? numero_nota_inicial : -1.0)) {
            if (!fabricaNFe())
                throw std::runtime_error("TF_NFe: gerador de NF-e não disponível");
            std::unique_ptr<NFeGerador> nfe = fabricaNFe()(this);
            nfe->show();
            // The generator takes an array and a count. The array has room for 200 keys, so it
            // depends on lotesNFe never returning a larger run; unused places stay 0.
            int nronf[200] = {};
            for (qsizetype i = 0; i < lote.ids.size(); ++i)
                nronf[i] = lote.ids[i];
            nfe->gerarNFe(nronf, int(lote.ids.size()), QStringLiteral("F"), lote.nfini, 1);
        }
    }
    // With tipo_ambiente 2 the notes go through both ways, the generator above and the form here.
    // With 1, only the generator handles them.
    if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))
    {
        // The routine gets the address of the variable holding the form, as the interface it reads.
        plugin::PrintForm* forma = this;
        frame::ImprimeRotinaConfigurada(frame::FamiliaImpressao::NotaSaida, &forma);
    }
    if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2) && pendente)
        ImprimeDocumentoSemValidade();
    // Shows numbers and statuses as the print has left them in the database.
    Ativa_Query(romaneio());
}

// Opens the cancellation window for the notes, then reloads list and weight. When utiliza_nfe,
// tipo_ambiente and tipo_emissor are all 1, the command only tells the user where to cancel
// instead, and no audit line is written.
void TF_Nota_Faturada::b_CancelarClick(QObject*)
{
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        ui::MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Talvo."),
                       ui::mtInformation, {ui::mbOK});
        return;
    }
    auditoria(QStringLiteral("(Cancelamento) - Nota Saída: ")
                  + Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + QStringLiteral(" - Usuário: ")
                  + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
                  + frame::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("update"));
    {
        // Lives in a block of its own, so the window is gone before the list is reloaded.
        TF_Nota_Fiscal_Cancela F_Nota_Fiscal_Cancela(*this);
        F_Nota_Fiscal_Cancela.ShowModal();
    }
    Ativa_Query(romaneio());
    CalculaPeso();
}

// Undoes the billing through a stored procedure, which gets the load and the order of the current
// note.
void TF_Nota_Faturada::B_DesfazerClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja desfazer faturamento?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        ui::Abort();
    // The context may bring its own connection, and then both the transaction and the call use
    // that one; otherwise the application's is used.
    db::Database& base = contexto_ && contexto_->database ? *contexto_->database : frame::Data_Base();
    {
        // Without the commit at the end of the block, as when the call throws, the procedure's
        // work is not confirmed.
        db::Transaction t(base);
        db::Query q;
        q.SetDatabase(&base);
        q.SQL().setLines({QStringLiteral("BEGIN "),
                          QStringLiteral(" TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); "),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("seq_romaneio"))->SetAsFloat(romaneio());
        q.ParamByName(QStringLiteral("sequencial_pedido"))
            ->SetAsFloat(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
        q.ExecSQL();
        t.commit();
    }
    ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK});
    Ativa_Query(romaneio());
    // Which row is current makes no difference to the count, because LINHA is the same on all.
    // Count and total are written again since undoing may have removed notes, and an empty list
    // clears the count.
    Q_Nota_Fiscal->Last();
    Label3->setText(Q_Nota_Fiscal->IsEmpty() ? QString() : Q_Nota_Fiscal->FieldByName(QStringLiteral("LINHA"))->AsString());
    Label4->setText(format::FormatFloat(QStringLiteral("###,###,##0.00"),
                                        Q_Total->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat()));
}

// Prints the trade bills of the marked notes. It needs at least one marked row, but unlike
// semSelecao it does not ask for the current row to be among them.
void TF_Nota_Faturada::b_imprime_duplicataClick(QObject*)
{
    if (DBGrid1->SelectedRows().Count() == 0) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), ui::mtInformation,
                       {ui::mbOK});
        ui::Abort();
    }
    // Three stores are used here, lists 0 and 1 and the text, and all are emptied so that keys
    // from an earlier command are not printed again.
    frame::LimpaClausulaIn(1);
    clausula_in.clear();
    frame::LimpaClausulaIn(0);
    const db::Bookmark atual = Q_Nota_Fiscal->GetBookmark();
    Q_Nota_Fiscal->DisableControls();
    try {
        for (int i = 0; i < DBGrid1->SelectedRows().Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows().Items(i));
            const double chave = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
            // Each key goes into list 1, and also into list 0 or the text depending on the note's
            // company. Key 101 of a meat company is therefore in lists 1 and 0, and key 102 of
            // another company in list 1 and in the text.
            frame::InsereClausulaIn(1, chave);
            if (ramoFrigorifico(frame::RamoAtividadeEmpresa(
                    Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat())))
                frame::InsereClausulaIn(0, chave);
            else
                clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + format::FloatToStr(chave);
        }
    } catch (...) {
        // Without this an error would leave the grid frozen and the cursor on another note.
        Q_Nota_Fiscal->GotoBookmark(atual);
        Q_Nota_Fiscal->EnableControls();
        throw;
    }
    Q_Nota_Fiscal->GotoBookmark(atual);
    Q_Nota_Fiscal->EnableControls();
    // Reset for each print, so that the result of an earlier run does not carry over.
    VerificouCondEspeciais = false;
    // The routine is handed the address of this local pointer, as in the note print, so the
    // variable has to live until the call returns.
    plugin::PrintForm* forma = this;
    frame::ImprimeRotinaConfigurada(frame::FamiliaImpressao::Duplicata, &forma);
}

void TF_Nota_Faturada::SpeedButton2Click(QObject*)
{
    TF_AtualizaObservacaoNota F_AtualizaObservacaoNota(*this);
    F_AtualizaObservacaoNota.ShowModal();
}

// Compares the value of the order's notes with that of its titles and returns true when the print
// may go on. It judges the current row of the list. There is no comparison outside meat companies,
// for a country code other than 55, for orders of operation B, or when the note has no title.
bool TF_Nota_Faturada::confereValorPedido()
{
    auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome)); };
    if (!ramoFrigorifico(ramo_) || campo("CODIGO_PAIS")->AsString() != QLatin1String("55")
        || campo("OPERACAO_PEDIDO")->AsString() == QLatin1String("B") || campo("EXISTE_TITULO")->AsInteger() == 0)
        return true;
    const QVariant pedido = campo("SEQUENCIAL_PEDIDO")->Value();
    reabre(Q_ConferePedido, QStringLiteral("sequencial_pedido"), pedido);
    reabre(Q_ConfereTitulo, QStringLiteral("sequencial_pedido"), pedido);
    const double valorPedido = Q_ConferePedido->FieldByName(QStringLiteral("VALOR_1"))->AsFloat();
    const double valorTitulo = Q_ConfereTitulo->FieldByName(QStringLiteral("VALOR_1"))->AsFloat();
    // Compared as texts with two decimals, so that tiny rounding differences in the sums do not
    // count: 100.001 and 100 both read 100.00 and match.
    if (format::FormatFloat(QStringLiteral("0.00"), valorPedido) == format::FormatFloat(QStringLiteral("0.00"), valorTitulo))
        return true;
    TF_Faturamento_Mensagem F_Faturamento_Mensagem(this);
    F_Faturamento_Mensagem.Label1->setText(QStringLiteral("O Valor do Pedido ") + pedido.toString() + QStringLiteral(" (R$ ")
                                           + format::FormatFloat(QStringLiteral("###,###,##0.00"), valorPedido)
                                           + QStringLiteral(") não confere "));
    const QString titulo = QStringLiteral("com o valor do Título (R$ ")
        + format::FormatFloat(QStringLiteral("###,###,##0.00"), valorTitulo);
    // With the lock set in the company's parameters, the window offers only the button to leave.
    // Without the lock, or without a parameter row, the user may choose to continue.
    if (!Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("TRAVAR_FAT_VALOR_DIVERGENTE"))->AsInteger() == 1) {
        F_Faturamento_Mensagem.Label2->setText(titulo + QStringLiteral(")!"));
        F_Faturamento_Mensagem.BitBtn3->SetVisible(false);
        F_Faturamento_Mensagem.BitBtn2->SetCaption(QStringLiteral("&Sair"));
        F_Faturamento_Mensagem.BitBtn2->move(240, F_Faturamento_Mensagem.BitBtn2->y());
        F_Faturamento_Mensagem.BitBtn2->setStyleSheet(QStringLiteral("color: black"));
    } else {
        F_Faturamento_Mensagem.Label2->setText(titulo + QStringLiteral(")! Deseja continuar?"));
        F_Faturamento_Mensagem.BitBtn3->SetVisible(true);
        F_Faturamento_Mensagem.BitBtn2->move(320, F_Faturamento_Mensagem.BitBtn2->y());
        F_Faturamento_Mensagem.BitBtn2->setStyleSheet(QStringLiteral("color: red"));
    }
    F_Faturamento_Mensagem.ShowModal();
    // The answer is the one that the message window recorded, so this is the only place where the
    // user's choice decides about the print.
    return F_Faturamento_Mensagem.confirma;
}

// Fills a new note with its key, its load and the usual starting values before the editor shows
// it. In a meat company it also proposes the number, the carrier and the kind of volumes.
void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert()
{
    auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("talvo_mat.sq_nota_saida"))));
    campo("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio());
    // Taken from the load and not from the company in use; without a context the field gets an
    // empty value.
    const QVariant empresa = contexto_ ? contexto_->campoRomaneio(QStringLiteral("codigo_empresa")) : QVariant();
    campo("CODIGO_EMPRESA")->SetValue(empresa);
    campo("TIPO_FRETE")->SetAsString(QStringLiteral("C"));
    campo("ESPECIE")->SetAsString(QStringLiteral("NF"));
    const QString serie = Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("SERIE"))->AsString();
    campo("SERIE")->SetAsString(serie);
    campo("FRETE")->SetAsFloat(0);
    campo("SITUACAO")->SetAsString(QStringLiteral("G"));
    // Only starting texts: Q_Nota_FiscalBeforePost works both out again from the order's
    // collection type.
    campo("BOLETO")->SetAsString(QStringLiteral("Não"));
    campo("DUPLICATA")->SetAsString(QStringLiteral("Não"));
    // The day comes from this machine's clock, whereas audit lines use the server's. The empty
    // time makes it midnight.
    campo("DATA_EMISSAO")->SetValue(QDateTime(QDate::currentDate(), QTime()));
    campo("DATA_SAIDA")->SetValue(QDateTime(QDate::currentDate(), QTime()));
    campo("ALIQUOTA_FRETE")->SetAsFloat(0);
    if (ramoFrigorifico(ramo_)) {
        // Elsewhere the number stays empty for the user to type; the AfterPost hook drops an added
        // note that is still without one.
        campo("NOTA_SAIDA")->SetAsFloat(proximoNumeroNota(*Q_Nota_Fiscal->GetDatabase(), serie));
        campo("SEQUENCIAL_TRANSPORTADORA")->SetValue(frame::BuscaCampoTabela(
            QStringLiteral("TALVO_VEN.PARAMETROS"), QStringLiteral("sequencial_transportadora"),
            QStringLiteral("codigo_empresa"), QString(), empresa));
        // Order 0 stands for no order, and Q_Nota_FiscalBeforePost exempts it from the check
        // against the load.
        campo("SEQUENCIAL_PEDIDO")->SetAsFloat(0);
        campo("ESPECIE_VOLUMES")->SetAsString(QStringLiteral("CARNE BOVINA"));
    }
    DBGrid1->setColumnWidth(10, utiliza_selo_fiscal == 1 ? 70 : 0);
    if (utiliza_selo_fiscal == 1)
        campo("SELO_FISCAL_NUMERO")->SetEditMask(QStringLiteral("0000000 0"));
}

// Completes and checks a note before it is posted: payment condition, the two collection texts,
// the seal and the order. A failed check shows a message and ends in ui::Abort, so the post does
// not take place and the user can correct the entry.
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost()
{
    auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome)); };
    db::Database& base = *Q_Nota_Fiscal->GetDatabase();
    // Returns the first column of the first row, or an invalid value when there is no row. Callers
    // that select the constant 1 use isValid as a test for existence.
    auto valor = [&base](const QString& sql, const std::vector<std::pair<QString, QVariant>>& parametros) {
        db::Query q;
        q.SetDatabase(&base);
        q.SQL().Add(sql);
        for (const auto& [nome, v] : parametros)
            q.ParamByName(nome)->SetValue(v);
        q.Open();
        return q.Eof() ? QVariant() : q.Fields()[0]->Value();
    };
    const QVariant pedido = campo("SEQUENCIAL_PEDIDO")->Value();
    // A representative buying for himself under a resale commission pays by the
    // condition typed in the editor.
    if (condicaoDigitada && campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat() == 0) {
        // Read from the editor only when the note has no condition yet. A typed 0 means none and
        // skips the lookup; any other code is translated into its key if the order meets the
        // conditions of the statement.
        const QString codigo = condicaoDigitada();
        if (codigo != QLatin1String("0")
            && valor(QStringLiteral("SELECT /*PRG#4492*/ 1 FROM TALVO_VEN.PEDIDO P, TALVO_FIN.REPRESENTANTE R, "
                                    "TALVO_FIN.CLIENTE C, TALVO_FIN.REPRESENTANTE_COMISSAO RC, TALVO_FIN.TIPO_COMISSAO TC "
                                    "WHERE P.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND P.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
                                    "AND R.ID_ENTIDADE = C.ID_ENTIDADE AND R.CODIGO_REPRESENTANTE = RC.CODIGO_REPRESENTANTE "
                                    "AND RC.CODIGO_TIPO_COMISSAO = TC.CODIGO_TIPO_COMISSAO AND TC.COMPOSICAO = 'R' "
                                    "AND P.SEQUENCIAL_PEDIDO = :pedido"),
                     {{QStringLiteral("pedido"), pedido}})
                   .isValid())
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
                ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Condicao_Pagamento"),
                                                   QStringLiteral("Sequencial_Condicao_Pagamento"),
                                                   QStringLiteral("codigo_Condicao_Pagamento"), QString(), codigo));
    }
    // Without an order, or with one that has no collection type, the text is empty and both
    // columns become Não. Type CO gives a payment slip and no trade bill, CA the reverse.
    const QString tipo = valor(QStringLiteral("SELECT /*PRG#4492*/ EC.TIPO FROM TALVO_VEN.PEDIDO P, TALVO_FIN.ESPECIE_COBRANCA EC "
                                              "WHERE P.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND P.SEQUENCIAL_PEDIDO = :pedido"),
                               {{QStringLiteral("pedido"), pedido}})
                             .toString();
    campo("BOLETO")->SetAsString(tipo == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    campo("DUPLICATA")->SetAsString(tipo == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // The seal is checked only when an existing note is edited and has one. It must not be on
    // another note with status I; the note itself is left out by its key, or it would collide with
    // its own stored seal.
    if (utiliza_selo_fiscal == 1 && Q_Nota_Fiscal->State() == db::dsEdit && !campo("SELO_FISCAL")->AsString().isEmpty()
        && valor(QStringLiteral("SELECT /*PRG#4492*/ 1 FROM TALVO_MAT.NOTA_SAIDA WHERE selo_fiscal like :selo_fiscal "
                                "AND situacao like 'I' AND SEQUENCIAL_NOTA_SAIDA <> :nota"),
                 {{QStringLiteral("selo_fiscal"), campo("SELO_FISCAL")->Value()},
                  {QStringLiteral("nota"), campo("SEQUENCIAL_NOTA_SAIDA")->Value()}})
               .isValid()) {
        ui::MessageDlg(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "),
                       ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    // An order that is typed in must belong to this window's load. No order, NULL or 0, passes
    // without a check.
    if (!pedido.isNull() && pedido.toDouble() != 0
        && !valor(QStringLiteral("SELECT /*PRG#4492*/ 1 FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ROMANEIO R "
                                 "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = :PEDIDO "
                                 "AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                  {{QStringLiteral("PEDIDO"), pedido}, {QStringLiteral("ROMANEIO"), romaneio()}})
                .isValid()) {
        ui::MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"), ui::mtInformation,
                       {ui::mbOK});
        ui::Abort();
    }
}

// Lets the editor add a note. The BeforeInsert hook accepts a row only while novo_registro is 1,
// so the flag is raised before the editor starts.
void TF_Nota_Faturada::b_AdicionaClick(QObject*)
{
    auditoria(QStringLiteral("(Inclusão) - Usuário: ") + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
                  + frame::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("insert"));
    novo_registro = 1;
    try {
        if (editorNotaSaida())
            editorNotaSaida()(*this, true);
    } catch (...) {
        // Lowered on the error path too, or later insertions from elsewhere would get past the
        // hook.
        novo_registro = 0;
        throw;
    }
    novo_registro = 0;
    // Runs also after the user gave up, so the list shows what the database holds.
    Ativa_Query(romaneio());
    CalculaPeso();
}

// Opens the editor on the current note; novo_registro stays 0, so no row can be added on the way.
void TF_Nota_Faturada::b_modificaClick(QObject*)
{
    auditoria(QStringLiteral("(Alteração) - Nota Saída: ") + Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString()
                  + QStringLiteral(" - Valor Total: ") + Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsString()
                  + QStringLiteral(" - Usuário: ") + frame::UsuarioBanco() + QStringLiteral(" - Data: ")
                  + frame::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("update"));
    if (editorNotaSaida())
        editorNotaSaida()(*this, false);
    Ativa_Query(romaneio());
    // The reload runs the scroll hook, which may change the button, so the context's block on
    // adding is applied after it.
    if (ramoFrigorifico(ramo_) && contexto_ && contexto_->adicionarBloqueado == 1)
        b_Adiciona->SetEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::b_volumesClick(QObject*)
{
    // Works on the list's own query, so the dialog changes the current note in place.
    F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
}

// Opens the payment-slip dialog for the whole load, whatever rows are marked. The dialog comes
// from a replaceable maker, and an empty maker is an error. The company is that of the current
// note.
void TF_Nota_Faturada::b_imprime_boletoClick(QObject*)
{
    clausula_in.clear();
    if (!fabricaBoletos())
        throw std::runtime_error("TF_Nota_Faturada_Detalhe_Impressao: janela de boletos não disponível");
    std::unique_ptr<DialogoBoletos> dialogo = fabricaBoletos()();
    dialogo->setEmpresa(Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    // Has to come before abreNotas, since it switches the source from which the notes are then
    // read.
    if (marchantOuDistribuicao())
        dialogo->usaNotasMarchant();
    // The result of the opening decides how the date field is set up, together with the server's
    // date.
    const bool indice = dialogo->abreNotas(romaneio());
    dialogo->habilitaData(indice, frame::DataServidor().date());
    dialogo->showModal();
}

QString TF_Nota_Faturada::RetRec(const QString& Rec, int QUANT) const
{
    // The namespace is needed: inside the member a bare RetRec would find the member itself and
    // call it without end.
    return invoicing::RetRec(Rec, QUANT);
}

QString TF_Nota_Faturada::RetZero(const QString& ZEROS, int QUANT) const
{
    // Qualified for the same reason as in RetRec; the member only passes the call on.
    return invoicing::RetZero(ZEROS, QUANT);
}

QString TF_Nota_Faturada::RetSpace(const QString& Space, int QUANT) const
{
    // Qualified here too, so that the free function is called and not this member.
    return invoicing::RetSpace(Space, QUANT);
}

} // namespace talvo::invoicing

/*
 * Builds the SQL, the row data and the printed layouts for transport documents: trip lists,
 * freight letters, fuelling vouchers, stub lists and delivery receipts. Selections travel through
 * TALVO.CLAUSULA_IN, whose rows under a numeric CHAVE must be in place before a statement that
 * reads that key runs. Comando runs the statements, rows become maps keyed by upper-case column
 * name, and carregarFonte copies them into the in-memory sources the reports print from. The
 * report classes lay out their bands once, in the constructor; carregar then replaces the data
 * before a print, and callbacks handle logo, dividers and heights while printing.
 */
#include "edoc/U_eDocViagem.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/BarCode.h"

#include <QRegularExpression>

#include <algorithm>

namespace talvo::edoc {

namespace {

// The company logo of a report's run: read once; a failure prints the report without it.
void carregaLogoUmaVez(bool& carregado, const std::function<QImage()>& ler, report::ImageComponent* destino)
{
    // The flag belongs to the report object, which clears it when a print run starts. A band that
    // prints on many pages or rows therefore costs one read per run.
    if (carregado)
        return;
    // Set before the read, so a read that throws is not tried again for the next band of the same
    // run. Only std::exception is caught below; anything else thrown goes on to the printing code.
    carregado = true;
    QImage logo;
    try {
        if (ler)
            logo = ler();
    } catch (const std::exception&) {
        // printed without a logo
    }
    // Assigned after a failed read too, so the null image replaces a picture left by an earlier
    // run. destino may be null when the component was not found; the image is then dropped.
    if (destino)
        destino->picture = logo;
}

// Turns a null pointer into a null QImage, so callers have one case to handle. The report
// constructors install this function as the default logoEmpresa; it runs when a band prints, not
// when the report is built.
QImage logoDaEmpresa()
{
    const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa();
    return logo ? *logo : QImage();
}

// One statement whose database and text are set at construction. The owner binds values through p
// and then calls Open or ExecSQL on q. A null banco falls back to frame::Data_Base(), which is why
// the functions below can pass their optional banco straight on.
struct Comando {
    db::Query q;
    Comando(db::Database* banco, const QStringList& sql)
    {
        q.SetDatabase(banco ? banco : &frame::Data_Base());
        q.SQL().setLines(sql);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

// Copies the current row, so the result stays usable after the query moves on or closes. Keys are
// upper-cased because the column lists and lookups below use upper-case names and QVariantMap
// compares keys by case. If two columns had the same name, only the later value would remain.
QVariantMap linha(db::Query& q)
{
    QVariantMap m;
    for (int i = 0; i < q.FieldCount(); ++i)
        m.insert(q.Fields()[i]->FieldName().toUpper(), q.Fields()[i]->Value());
    return m;
}

// The columns of both trip lists; `ligacao` ties the CT-e (C) to the trip order (VP).
QStringList selectViagem(const QString& tabelas, const QString& ligacao, const QString& filtro)
{
    // The arguments are pasted into the text: tabelas must be blank or end with a comma, and
    // ligacao and filtro must be whole conditions without a leading AND. S keeps, per CT-e, the
    // insurance row with the lowest ID_CTE_SEGURO among those with RESPONSAVEL_SEGURO 4, so
    // several such rows do not repeat the CT-e. Category and insurance are outer joined and may be
    // missing. A CT-e must have FECHADO = 1, and its issuer must have the same CPF_CNPJ as the
    // trip's issuer.
    return {
        QStringLiteral("SELECT C.MODELO_DOCUMENTO_FISCAL, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,"),
        QStringLiteral("       SUBSTR(TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO, C.SITUACAO SITUACAO_LETRA,"),
        QStringLiteral("       C.ID_CATEGORIA_CTE, C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.DATA_EMISSAO,"),
        QStringLiteral("       C.VALOR_TOTAL_CARGA, NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL,"),
        QStringLiteral("       C.USUARIO_CRIACAO, C.FORMA_EMISSAO, EM.CPF_CNPJ CNPJ, C.CODIGO_EMPRESA,"),
        QStringLiteral("       SUBSTR(TALVO_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       C.ID_CTE, V.ID_CTE_VIAGEM, CAT.DOCUMENTO_MANUAL, S.NUMERO_AVERBACAO,"),
        QStringLiteral("       DECODE(S.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc') SITUACAO_AVERBACAO, C.CHAVE_ACESSO"),
        QStringLiteral("  FROM ") + tabelas + QStringLiteral(" TALVO_FIS.CTE_VIAGEM V, TALVO_FIS.CTE_VIAGEM_PEDIDO VP, TALVO_FIS.CTE C,"),
        QStringLiteral("       TALVO_FIS.CATEGORIA_CTE CAT, TALVO_VEN.ENTIDADE EM, TALVO_VEN.ENTIDADE EV,"),
        QStringLiteral("       (SELECT S1.ID_CTE, S1.NUMERO_AVERBACAO, S1.SITUACAO_AVERBACAO FROM TALVO_FIS.CTE_SEGURO S1"),
        QStringLiteral("         WHERE S1.RESPONSAVEL_SEGURO = 4"),
        QStringLiteral("           AND S1.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM TALVO_FIS.CTE_SEGURO S2"),
        QStringLiteral("                                    WHERE S2.ID_CTE = S1.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4)) S"),
        QStringLiteral(" WHERE ") + filtro,
        QStringLiteral("   AND VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM"),
        QStringLiteral("   AND ") + ligacao,
        QStringLiteral("   AND C.FECHADO = 1"),
        QStringLiteral("   AND CAT.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE"),
        QStringLiteral("   AND EM.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE"),
        QStringLiteral("   AND EV.ID_ENTIDADE = V.EMITENTE_ID_ENTIDADE"),
        QStringLiteral("   AND EM.CPF_CNPJ = EV.CPF_CNPJ"),
        QStringLiteral("   AND S.ID_CTE(+) = C.ID_CTE"),
    };
}

// Merges the two ways a CT-e can belong to a trip and computes SEL over the result. SEL is 1 for
// situation P or D when DOCUMENTO_MANUAL is 0 or null: a CT-e in D without a category gets 1, one
// in D with DOCUMENTO_MANUAL 1 gets 0, and one in A gets 0.
QStringList listaViagem(const QString& tabelas, const QString& filtro)
{
    QStringList sql{
        QStringLiteral("SELECT /*9038*/ CASE WHEN X.SITUACAO_LETRA IN ('P', 'D') AND NVL(X.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,"),
        QStringLiteral("       X.* FROM ("),
    };
    // The same filter text goes into both halves, so a named parameter inside it, such as
    // :SEQUENCIAL_ROMANEIO, occurs twice in the finished statement under one name.
    sql << selectViagem(tabelas, QStringLiteral("C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO"), filtro);
    // UNION, unlike UNION ALL, drops identical rows, so a CT-e reached through two orders of the
    // same trip is listed once. Since ID_CTE_VIAGEM is among the columns, a CT-e reached through
    // two trips still gives two rows. Both halves take their columns from selectViagem, which
    // keeps number and order equal, as UNION demands.
    sql << QStringLiteral("UNION");
    // a CT-e without its own order link comes through the order that names it
    sql << selectViagem(tabelas,
                        QStringLiteral("VP.ID_CTE = C.ID_CTE AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP2 "
                                       "WHERE VP2.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO)"),
                        filtro);
    sql << QStringLiteral(") X ORDER BY X.ESPECIE, X.SERIE, X.NUMERO_DOCUMENTO");
    return sql;
}

} // namespace

// The trips are those whose ids are stored in CLAUSULA_IN under key 14, so that key has to be
// filled before the statement is opened. With no rows under the key the list is empty.
QStringList sqlViagem()
{
    return listaViagem(QString(), QStringLiteral("V.ID_CTE_VIAGEM IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14)"));
}

// Finds the trips from a load instead of from stored ids: the load's outgoing notes lead to the
// trip orders that carry the same SEQUENCIAL_NOTA_SAIDA, and those to their CT-es. The table
// fragment ends with a comma because selectViagem places it in front of its own table list.
QStringList sqlViagemCteNfe()
{
    return listaViagem(QStringLiteral("TALVO_MAT.NOTA_SAIDA NS,"),
                       QStringLiteral("NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"));
}

// Returns the trips of a load that already have a CT-e. An order counts when it names a CT-e
// itself or when a CT-e points back to it; these are the same two links that listaViagem follows.
// The ordering matters to viagemDoRomaneio, which takes the first row.
QStringList sqlVerificaFatNFeCTe()
{
    return {
        QStringLiteral("SELECT CP.ID_CTE_VIAGEM"),
        QStringLiteral("  FROM TALVO_FIS.CTE_VIAGEM_PEDIDO CP, TALVO_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE CP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND (CP.ID_CTE IS NOT NULL"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM TALVO_FIS.CTE C WHERE C.ID_CTE_VIAGEM_PEDIDO = CP.ID_CTE_VIAGEM_PEDIDO))"),
        QStringLiteral(" ORDER BY CP.ID_CTE_VIAGEM"),
    };
}

// Gives the lowest trip id when several orders of the load qualify, and 0 when none does. A caller
// can therefore use 0 as the answer for a load without CT-es.
double viagemDoRomaneio(double sequencialRomaneio, db::Database* banco)
{
    Comando q(banco, sqlVerificaFatNFeCTe());
    q.p("SEQUENCIAL_ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.q.Open();
    return q.q.Eof() ? 0 : q.q.FieldByName(QStringLiteral("ID_CTE_VIAGEM"))->AsFloat();
}

// The two procedures take different arguments: the load variant has no :p_id_viagem in its text
// and passes 0 in that place. The commit sits inside the block, so whatever else is pending in the
// same database session is committed along with it.
QStringList blocoDesfazerFaturamentoCTe(bool faturadoPorRomaneio)
{
    return {QStringLiteral(" begin "),
            faturadoPorRomaneio ? QStringLiteral("   talvo_fis.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :p_id_cte); ")
                                : QStringLiteral("   talvo_fis.pkg_cte.DESFATURAR_CTE(:p_id_viagem, :p_id_cte); "),
            QStringLiteral("   commit; "), QStringLiteral(" end; ")};
}

// p_id_viagem is bound only for the variant whose text contains it, so this condition must stay
// matched to the one in blocoDesfazerFaturamentoCTe. With faturadoPorRomaneio set, idViagem is
// ignored. Because the block commits, the caller cannot roll the change back afterwards.
void desfazerFaturamentoCTe(double idViagem, double idCte, bool faturadoPorRomaneio, db::Database* banco)
{
    Comando q(banco, blocoDesfazerFaturamentoCTe(faturadoPorRomaneio));
    if (!faturadoPorRomaneio)
        q.p("p_id_viagem")->SetAsFloat(idViagem);
    q.p("p_id_cte")->SetAsFloat(idCte);
    q.q.ExecSQL();
}

// Returns the message to show, or a null string when the selection may go on. An empty selection
// is refused first; after that one CT-e in a situation other than D is enough to refuse the whole
// selection. For example, D, D, A gives the second message, although two of the three would
// qualify.
QString verificaSelecaoObservacoesCTe(const QStringList& situacoes)
{
    if (situacoes.isEmpty())
        return QStringLiteral("Selecione um conhecimento para prosseguir!");
    for (const QString& s : situacoes)
        if (s != QLatin1String("D"))
            return QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
    return QString();
}

// Splits the selected CT-es into letters already printed and new ones, keeping the order of the
// selection. A CT-e with formaEmissao 1 and a situation other than A goes into neither list and
// leaves a warning instead. With any other formaEmissao the situation is not looked at:
// formaEmissao 1 in D is warned about, while formaEmissao 5 in D is sorted by its impressa flag.
SelecaoCartaFrete separarCartasFrete(const std::vector<CTeCartaFrete>& selecao)
{
    SelecaoCartaFrete r;
    for (const CTeCartaFrete& c : selecao) {
        if (c.formaEmissao == 1 && c.situacao != QLatin1String("A")) {
            r.avisos << QStringLiteral("O CT-e ") + c.numero + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique.");
            continue;
        }
        (c.impressa ? r.impressas : r.novas).push_back(c.idCte);
    }
    return r;
}

// A CT-e must be stored under key 1 and also under the key bound as :CHAVE, so key 1 can hold the
// whole selection while the other key narrows it. The TOMADOR columns come from the entity that
// TOMADOR_PAPEL points to; a role outside 0 to 4 leaves them null. Of several drivers the one with
// the lowest ID_CTE_MOTORISTA is used. The closing NOT EXISTS drops letters whose subcontractor
// has the CNPJ of a company in EMPRESA; a letter without a subcontractor stays, since a null
// matches nothing.
QStringList sqlCartaFrete()
{
    return {
        QStringLiteral("SELECT /*9038*/ CF.SEQUENCIAL_CARTA_FRETE, C.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO, C.DATA_EMISSAO,"),
        QStringLiteral("       (SELECT MIN(VP.ID_CTE_VIAGEM) FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP"),
        QStringLiteral("         WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO OR VP.ID_CTE = C.ID_CTE) ID_CTE_VIAGEM,"),
        QStringLiteral("       C.REGISTRO_CIOT, NVL(CF.TOTAL_SUBCONTRATACAO, 0) TOTAL_SUBCONTRATACAO, NVL(CF.VALOR_SEGURO, 0) VALOR_SEGURO,"),
        QStringLiteral("       NVL(CF.VALOR_PEDAGIO, 0) VALOR_PEDAGIO, NVL(CF.VALOR_INSS, 0) VALOR_INSS,"),
        QStringLiteral("       NVL(CF.VALOR_SISTSENAT, 0) VALOR_SISTSENAT, NVL(CF.VALOR_IRRF, 0) VALOR_IRRF,"),
        QStringLiteral("       NVL(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,"),
        QStringLiteral("       (SELECT MIN(F.NOME) FROM TALVO_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = USER) FUNCINARIO,"),
        QStringLiteral("       EM.NOME EMITENTE_RAZAO_SOCIAL, EM.FANTASIA EMITENTE_NOME_FANTASIA, EM.CPF_CNPJ EMITENTE_CNPJ,"),
        QStringLiteral("       EM.RG_INSCRICAO EMITENTE_INSCRICAO_ESTADUAL, EM.ENDERECO EMITENTE_LOGRADOURO, EM.NUMERO EMITENTE_NUMERO,"),
        QStringLiteral("       EM.ENDERECO || ', ' || EM.NUMERO EMITENTE_LOGRADOURO_NUMERO, EM.CEP EMITENTE_CEP,"),
        QStringLiteral("       CEM.DESCRICAO EMITENTE_CIDADE, CEM.UF EMITENTE_UF,"),
        QStringLiteral("       EM.CEP || ' ' || CEM.DESCRICAO || ' - ' || CEM.UF EMITENTE_CEP_CIDADE_NUMERO,"),
        QStringLiteral("       TM.NOME TOMADOR_RAZAO_SOCIAL, TM.CPF_CNPJ TOMADOR_CNPJ, CTM.DESCRICAO TOMADOR_CIDADE, CTM.UF TOMADOR_UF,"),
        QStringLiteral("       M.NOME MOTORISTA_NOME, M.CPF MOTORISTA_CPF, EMO.RG_INSCRICAO MOTORISTA_RG, EMO.FONE MOTORISTA_FONE,"),
        QStringLiteral("       CMO.DESCRICAO MOTORISTA_CIDADE, CMO.UF MOTORISTA_UF, FM.NUMERO_HABILITACAO MOTORISTA_HABILITACAO,"),
        QStringLiteral("       FM.VENCIMENTO_HABILITACAO MOTORISTA_VENCIMENTO_HABILITACAO, FM.NUMERO_PIS,"),
        QStringLiteral("       SC.ID_ENTIDADE SUBCONTRATADO_ID, SC.NOME SUBCONTRATADO_NOME,"),
        QStringLiteral("       SC.ENDERECO || ', ' || SC.NUMERO SUBCONTRATADO_ENDERECO, CSC.DESCRICAO SUBCONTRATADO_CIDADE,"),
        QStringLiteral("       CSC.UF SUBCONTRATADO_UF, SC.FONE SUBCONTRATADO_FONE, SC.CPF_CNPJ SUBCONTRATADO_CNPJ,"),
        QStringLiteral("       SC.RG_INSCRICAO SUBCONTRATADO_INSCRICAO, NVL(CF.VALOR_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,"),
        QStringLiteral("       EX.NOME EXPEDIDOR_NOME, EX.ENDERECO || ', ' || EX.NUMERO EXPEDIDOR_ENDERECO,"),
        QStringLiteral("       RE.NOME RECEBEDOR_NOME, RE.ENDERECO || ', ' || RE.NUMERO RECEBEDOR_ENDERECO,"),
        QStringLiteral("       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,"),
        QStringLiteral("       (SELECT MIN(CG.QUANTIDADE || ' ' || CG.TIPO_MEDIDA) FROM TALVO_FIS.CTE_CARGA CG"),
        QStringLiteral("         WHERE CG.ID_CTE = C.ID_CTE AND CG.ID_CTE_CARGA = (SELECT MIN(CG2.ID_CTE_CARGA) FROM TALVO_FIS.CTE_CARGA CG2"),
        QStringLiteral("                                                            WHERE CG2.ID_CTE = C.ID_CTE)) QUANTIDADE,"),
        QStringLiteral("       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL, CF.VALOR_COMBINADO,"),
        QStringLiteral("       CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA, CF.TIPO_TOLERANCIA"),
        QStringLiteral("  FROM TALVO_FIS.CTE_CARTA_FRETE CF, TALVO_FIS.CTE C, TALVO_VEN.ENTIDADE EM, TALVO_FIN.CIDADE CEM,"),
        QStringLiteral("       TALVO_VEN.ENTIDADE TM, TALVO_FIN.CIDADE CTM, TALVO_FIS.CTE_MOTORISTA M, TALVO_RH.FUNCIONARIO FM,"),
        QStringLiteral("       TALVO_VEN.ENTIDADE EMO, TALVO_FIN.CIDADE CMO, TALVO_VEN.ENTIDADE SC, TALVO_FIN.CIDADE CSC,"),
        QStringLiteral("       TALVO_VEN.ENTIDADE EX, TALVO_VEN.ENTIDADE RE"),
        QStringLiteral(" WHERE C.ID_CTE = CF.ID_CTE"),
        QStringLiteral("   AND C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = :CHAVE)"),
        QStringLiteral("   AND EM.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE"),
        QStringLiteral("   AND CEM.ID_CIDADE(+) = EM.ID_CIDADE"),
        QStringLiteral("   AND TM.ID_ENTIDADE(+) = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"),
        QStringLiteral("                                  2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)"),
        QStringLiteral("   AND CTM.ID_CIDADE(+) = TM.ID_CIDADE"),
        QStringLiteral("   AND M.ID_CTE(+) = C.ID_CTE"),
        QStringLiteral("   AND (M.ID_CTE_MOTORISTA IS NULL"),
        QStringLiteral("        OR M.ID_CTE_MOTORISTA = (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM TALVO_FIS.CTE_MOTORISTA M2 WHERE M2.ID_CTE = C.ID_CTE))"),
        QStringLiteral("   AND FM.CODIGO_FUNCIONARIO(+) = M.CODIGO_FUNCIONARIO"),
        QStringLiteral("   AND EMO.ID_ENTIDADE(+) = FM.ID_ENTIDADE"),
        QStringLiteral("   AND CMO.ID_CIDADE(+) = EMO.ID_CIDADE"),
        QStringLiteral("   AND SC.ID_ENTIDADE(+) = CF.SUBCONTRATADO_ID_ENTIDADE"),
        QStringLiteral("   AND CSC.ID_CIDADE(+) = SC.ID_CIDADE"),
        QStringLiteral("   AND EX.ID_ENTIDADE(+) = C.EXPEDIDOR_ID_ENTIDADE"),
        QStringLiteral("   AND RE.ID_ENTIDADE(+) = C.RECEBEDOR_ID_ENTIDADE"),
        // the own fleet is paid without a letter
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.EMPRESA E WHERE E.CNPJ = SC.CPF_CNPJ)"),
        QStringLiteral(" ORDER BY C.SERIE, C.NUMERO_DOCUMENTO"),
    };
}

// Works in two passes: the letters are read completely first, then each one gets its vehicles and
// notes from two statements that are prepared once and reopened per CT-e. The CLAUSULA_IN rows for
// key 1 and for chave must already be stored. An empty result gives an empty vector.
std::vector<LinhaCartaFrete> lerCartasFrete(int chave, db::Database* banco)
{
    std::vector<LinhaCartaFrete> cartas;
    Comando q(banco, sqlCartaFrete());
    q.p("CHAVE")->SetAsInteger(chave);
    q.q.Open();
    for (; !q.q.Eof(); q.q.Next())
        cartas.push_back(linha(q.q));

    Comando veiculos(banco, {QStringLiteral("SELECT CODIGO_EQUIPAMENTO, MARCA, PLACA, CIDADE_PLACA, UF FROM TALVO_FIS.CTE_VEICULO"),
                             QStringLiteral(" WHERE ID_CTE = :ID_CTE ORDER BY ID_CTE_VEICULO")});
    Comando notas(banco, {QStringLiteral("SELECT NUMERO, NFE_CHAVE_ACESSO FROM TALVO_FIS.CTE_DOCUMENTO"),
                          QStringLiteral(" WHERE ID_CTE = :ID_CTE ORDER BY ID_CTE_DOCUMENTO")});
    for (LinhaCartaFrete& c : cartas) {
        // Derived from series and document number rather than read from the table. It is added
        // under a column-like name, so a report can treat it like any other field of the row.
        c.insert(QStringLiteral("NUMERO_CARTA_FRETE"),
                 numeroCartaFrete(c.value(QStringLiteral("SERIE")).toString(), c.value(QStringLiteral("NUMERO_DOCUMENTO")).toLongLong()));
        // Closed before the new ID_CTE is bound and opened again, so the rows that follow belong
        // to this letter and not to the one before. The notes query below follows the same order.
        veiculos.q.Close();
        veiculos.p("ID_CTE")->SetAsFloat(c.value(QStringLiteral("ID_CTE")).toDouble());
        veiculos.q.Open();
        // The letter has room for four vehicles; further rows are ignored, and the lowest
        // ID_CTE_VEICULO come first. With fewer vehicles the keys of the free places are not
        // inserted, so looking them up gives an invalid QVariant.
        for (int n = 1; n <= 4 && !veiculos.q.Eof(); ++n, veiculos.q.Next()) {
            // The equipment code has no number for the first vehicle, while the other fields do.
            // Vehicle 1 fills CODIGO_VEICULO, MARCA_VEICULO1 and NUMERO_PLACA1; vehicle 2 fills
            // CODIGO_VEICULO2, MARCA_VEICULO2 and NUMERO_PLACA2.
            const QString s = n == 1 ? QString() : QString::number(n);
            const QString k = QString::number(n);
            c.insert(QStringLiteral("CODIGO_VEICULO") + s, veiculos.q.FieldByName(QStringLiteral("CODIGO_EQUIPAMENTO"))->Value());
            c.insert(QStringLiteral("MARCA_VEICULO") + k, veiculos.q.FieldByName(QStringLiteral("MARCA"))->Value());
            c.insert(QStringLiteral("NUMERO_PLACA") + k, veiculos.q.FieldByName(QStringLiteral("PLACA"))->Value());
            c.insert(QStringLiteral("CIDADE_PLACA") + k, veiculos.q.FieldByName(QStringLiteral("CIDADE_PLACA"))->Value());
            c.insert(QStringLiteral("UF_PLACA") + k, veiculos.q.FieldByName(QStringLiteral("UF"))->Value());
        }
        notas.q.Close();
        notas.p("ID_CTE")->SetAsFloat(c.value(QStringLiteral("ID_CTE")).toDouble());
        notas.q.Open();
        QStringList numeros;
        for (; !notas.q.Eof(); notas.q.Next()) {
            // In the 44-digit access key the note number takes nine digits after the first 25
            // (state 2, year and month 4, CNPJ 14, model 2, series 3). mid counts from 0, hence
            // mid(25, 9). The leading zeros stay, so note 123 is listed as 000000123, whereas a
            // note without a key shows NUMERO as it is stored.
            const QString chaveNFe = notas.q.FieldByName(QStringLiteral("NFE_CHAVE_ACESSO"))->AsString();
            // an electronic note is known by the number inside its key
            numeros << (chaveNFe.isEmpty() ? notas.q.FieldByName(QStringLiteral("NUMERO"))->AsString() : chaveNFe.mid(25, 9));
        }
        // Joined with plain commas and no blanks, in the order of ID_CTE_DOCUMENTO. A CT-e without
        // documents gets an empty text, so the key is present in each letter.
        c.insert(QStringLiteral("NOTA_FISCAL"), numeros.join(QLatin1Char(',')));
    }
    return cartas;
}

// Expects the selected CT-es under key 5 and lists the fuellings of the trips they belong to,
// whether the order names the CT-e or the CT-e names the order. PAG_PAR_IMPAR runs 1, 0, 1, 0 in
// the order of CODIGO_ABASTECIMENTO, which is also the order of the rows. The voucher report
// relies on that match to tell the upper voucher of a sheet from the lower one.
QStringList sqlViagemAbastecimento()
{
    return {
        QStringLiteral("SELECT /*9038*/ A.CODIGO_ABASTECIMENTO, A.ID_CTE_VIAGEM, A.DATA_ABASTECIMENTO, A.POSTO_NOME, A.POSTO_CIDADE,"),
        QStringLiteral("       A.COMBUSTIVEL, A.QUANTIDADE_LITROS, A.VALOR_LITRO, A.VALOR_TOTAL,"),
        QStringLiteral("       EV.NOME EMITENTE_RAZAO_SOCIAL,"),
        QStringLiteral("       'CNPJ: ' || TALVO.FORMATA_CNPJ(EV.CPF_CNPJ) || ' ' || 'Insc. Estadual: ' ||"),
        QStringLiteral("       TALVO.FORMATA_RG_INSCRICAO(EV.RG_INSCRICAO, EV.UF) EMITENTE_DOCUMENTOS,"),
        QStringLiteral("       'Fone: ' || EV.FONE EMITENTE_FONE,"),
        QStringLiteral("       'Motorista: ' || (SELECT MIN(M.NOME) FROM TALVO_FIS.CTE_MOTORISTA M"),
        QStringLiteral("                          WHERE M.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)"),
        QStringLiteral("                            AND M.ID_CTE IN (SELECT VP.ID_CTE FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP"),
        QStringLiteral("                                              WHERE VP.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM)) MOTORISTA,"),
        QStringLiteral("       'CPF: ' || (SELECT MIN(M.CPF) FROM TALVO_FIS.CTE_MOTORISTA M"),
        QStringLiteral("                    WHERE M.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)"),
        QStringLiteral("                      AND M.ID_CTE IN (SELECT VP.ID_CTE FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP"),
        QStringLiteral("                                        WHERE VP.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM)) MOTORISTA_CPF,"),
        QStringLiteral("       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ABASTECIMENTO), 2) PAG_PAR_IMPAR"),
        QStringLiteral("  FROM TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO A, TALVO_FIS.CTE_VIAGEM V, TALVO_VEN.ENTIDADE EV"),
        QStringLiteral(" WHERE V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"),
        QStringLiteral("   AND EV.ID_ENTIDADE(+) = V.EMITENTE_ID_ENTIDADE"),
        QStringLiteral("   AND A.ID_CTE_VIAGEM IN (SELECT VP.ID_CTE_VIAGEM FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP, TALVO_FIS.CTE C"),
        QStringLiteral("                            WHERE C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)"),
        QStringLiteral("                              AND (VP.ID_CTE = C.ID_CTE OR VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO))"),
        QStringLiteral(" ORDER BY A.CODIGO_ABASTECIMENTO"),
    };
}

// Lists the open fuelling orders of trips that have at least one selected CT-e (key 5) whose
// category is not manual. Open means not cancelled and without an entry note in
// SEQUENCIAL_NOTA_ENTRADA. Supplier and vehicle are inner joined, so an order is left out when its
// trip has no CODIGO_VEICULO1; fuel, city and manager may be missing. With COMPLETAR_TANQUE 1 the
// quantity is a text asking for a full tank, otherwise for example 150 LITROS.
QStringList sqlOrdensAbastecimento()
{
    // A template for a scalar subquery that is used twice, with %1 replaced by the driver's name
    // and then by the formatted CPF. Both uses pick the lowest ID_CTE_VIAGEM_MOTORISTA of the
    // trip, so name and CPF come from the same driver even when the trip has several.
    const QString motorista = QStringLiteral(
        "(SELECT %1 FROM TALVO_FIS.CTE_VIAGEM_MOTORISTA VM, TALVO_RH.FUNCIONARIO FU, TALVO_VEN.ENTIDADE EMO"
        "  WHERE VM.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM AND FU.CODIGO_FUNCIONARIO = VM.CODIGO_MOTORISTA"
        "    AND EMO.ID_ENTIDADE = FU.ID_ENTIDADE"
        "    AND VM.ID_CTE_VIAGEM_MOTORISTA = (SELECT MIN(M2.ID_CTE_VIAGEM_MOTORISTA) FROM TALVO_FIS.CTE_VIAGEM_MOTORISTA M2"
        "                                       WHERE M2.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM))");
    return {
        QStringLiteral("SELECT /*9038*/ X.*,"),
        QStringLiteral("       'CNPJ: ' || TALVO.FORMATA_CNPJ(X.CNPJ_EMITENTE) || ' ' || 'Insc. Estadual: ' ||"),
        QStringLiteral("       TALVO.FORMATA_RG_INSCRICAO(X.INSCRICAO_EMITENTE, X.TIPO_EMITENTE, X.UF_EMITENTE) P_CNPJ_INSCRICAO_EMITENTE,"),
        QStringLiteral("       X.LOGRADOURO_EMITENTE || DECODE(X.NUMERO_EMITENTE, NULL, NULL, ', ' || X.NUMERO_EMITENTE) || ', ' ||"),
        QStringLiteral("       X.BAIRRO_EMITENTE || ', ' || X.CIDADE_EMITENTE || ' - ' || X.UF_EMITENTE || '.' P_ENDERECO_EMITENTE,"),
        QStringLiteral("       'Fone: ' || X.FONE_EMITENTE P_FONE_EMITENTE,"),
        QStringLiteral("       X.CIDADE_FORNECEDOR || ' - ' || X.UF_FORNECEDOR CIDADE_UF_FORNECEDOR,"),
        QStringLiteral("       MOD(ROW_NUMBER() OVER (ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR,"),
        QStringLiteral("       'CPF: ' || X.CPF_MOTORISTA DESC_CPF_MOTORISTA, 'Motorista: ' || X.NOME_MOTORISTA DESC_NOME_MOTORISTA,"),
        QStringLiteral("       SYSDATE DATA"),
        QStringLiteral("  FROM (SELECT EM.NOME RAZAO_SOCIAL_EMITENTE, EM.CPF_CNPJ CNPJ_EMITENTE, EM.RG_INSCRICAO INSCRICAO_EMITENTE,"),
        QStringLiteral("               EM.ENDERECO LOGRADOURO_EMITENTE, EM.NUMERO NUMERO_EMITENTE, EM.BAIRRO BAIRRO_EMITENTE,"),
        QStringLiteral("               CEM.DESCRICAO CIDADE_EMITENTE, EM.UF UF_EMITENTE, EM.FONE FONE_EMITENTE, EM.TIPO_ENTIDADE TIPO_EMITENTE,"),
        QStringLiteral("               F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR, F.UF UF_FORNECEDOR,"),
        QStringLiteral("               EQ.NUMERO_PLACA, MT.DESCRICAO DESCRICAO_COMBUSTIVEL,"),
        QStringLiteral("               ") + motorista.arg(QStringLiteral("EMO.NOME")) + QStringLiteral(" NOME_MOTORISTA,"),
        QStringLiteral("               ") + motorista.arg(QStringLiteral("TALVO.FORMATA_CPF(EMO.CPF_CNPJ)")) + QStringLiteral(" CPF_MOTORISTA,"),
        QStringLiteral("               VA.CODIGO_ORDEM_ABASTECIMENTO,"),
        QStringLiteral("               DECODE(VA.COMPLETAR_TANQUE, 1, 'COMPLETAR O TANQUE', TO_CHAR(VA.QUANTIDADE) || ' LITROS') QUANTIDADE,"),
        QStringLiteral("               GE.NOME NOME_GERENTE"),
        QStringLiteral("          FROM TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO VA, TALVO_FIS.CTE_VIAGEM V, TALVO_VEN.ENTIDADE EM,"),
        QStringLiteral("               TALVO_FIN.CIDADE CEM, TALVO_MAT.FORNECEDOR F, TALVO_FRO.EQUIPAMENTO EQ, TALVO_MAT.MATERIAL MT,"),
        QStringLiteral("               TALVO_VEN.ENTIDADE GE"),
        QStringLiteral("         WHERE V.ID_CTE_VIAGEM = VA.ID_CTE_VIAGEM"),
        QStringLiteral("           AND EM.ID_ENTIDADE = V.EMITENTE_ID_ENTIDADE"),
        QStringLiteral("           AND CEM.ID_CIDADE(+) = EM.ID_CIDADE"),
        QStringLiteral("           AND F.CODIGO_FORNECEDOR = VA.CODIGO_FORNECEDOR"),
        QStringLiteral("           AND EQ.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO1"),
        QStringLiteral("           AND MT.CODIGO_MATERIAL(+) = EQ.CODIGO_MATERIAL"),
        QStringLiteral("           AND GE.ID_ENTIDADE(+) = VA.ID_ENTIDADE_GERENTE"),
        QStringLiteral("           AND VA.DATA_CANCELAMENTO IS NULL AND VA.USUARIO_CANCELAMENTO IS NULL"),
        QStringLiteral("           AND VA.SEQUENCIAL_NOTA_ENTRADA IS NULL"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM TALVO_FIS.CTE_VIAGEM_PEDIDO VP, TALVO_FIS.CTE C, TALVO_FIS.CATEGORIA_CTE CAT"),
        QStringLiteral("                        WHERE VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM"),
        QStringLiteral("                          AND VP.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)"),
        QStringLiteral("                          AND C.ID_CTE = VP.ID_CTE AND CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"),
        QStringLiteral("                          AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0)) X"),
        QStringLiteral(" ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO"),
    };
}

// Runs a statement without parameters and returns its whole result as maps. Any CLAUSULA_IN key
// the text refers to has to be filled beforehand, because nothing is bound here. No rows gives an
// empty vector.
std::vector<QVariantMap> lerLinhas(const QStringList& sql, db::Database* banco)
{
    std::vector<QVariantMap> r;
    Comando q(banco, sql);
    q.q.Open();
    for (; !q.q.Eof(); q.q.Next())
        r.push_back(linha(q.q));
    return r;
}

// ---------------------------------------------------------------- fuelling vouchers

namespace {

// These names must equal the column aliases of sqlOrdensAbastecimento in upper case. carregarFonte
// looks values up by name, so a name that differs raises no error and the field merely prints
// empty. The same holds for the other column lists below and their statements.
const QStringList kColunasOrdens{
    "RAZAO_SOCIAL_EMITENTE", "CNPJ_EMITENTE", "INSCRICAO_EMITENTE", "LOGRADOURO_EMITENTE", "NUMERO_EMITENTE",
    "BAIRRO_EMITENTE", "CIDADE_EMITENTE", "UF_EMITENTE", "FONE_EMITENTE", "TIPO_EMITENTE", "RAZAO_SOCIAL_FORNECEDOR",
    "CIDADE_FORNECEDOR", "UF_FORNECEDOR", "NUMERO_PLACA", "DESCRICAO_COMBUSTIVEL", "NOME_MOTORISTA", "CPF_MOTORISTA",
    "CODIGO_ORDEM_ABASTECIMENTO", "QUANTIDADE", "NOME_GERENTE", "P_CNPJ_INSCRICAO_EMITENTE", "P_ENDERECO_EMITENTE",
    "P_FONE_EMITENTE", "CIDADE_UF_FORNECEDOR", "PAG_PAR_IMPAR", "DESC_CPF_MOTORISTA", "DESC_NOME_MOTORISTA", "DATA"};

const QStringList kColunasAbastecimento{
    "CODIGO_ABASTECIMENTO", "ID_CTE_VIAGEM", "DATA_ABASTECIMENTO", "POSTO_NOME", "POSTO_CIDADE", "COMBUSTIVEL",
    "QUANTIDADE_LITROS", "VALOR_LITRO", "VALOR_TOTAL", "EMITENTE_RAZAO_SOCIAL", "EMITENTE_DOCUMENTOS", "EMITENTE_FONE",
    "MOTORISTA", "MOTORISTA_CPF", "PAG_PAR_IMPAR"};

// Replaces the content of the source. Values are added in the order of colunas, so that list must
// be the one the source was constructed with, or values land in the wrong columns. A column the
// row lacks becomes an invalid QVariant. The source is left on its first row, ready to print.
void carregarFonte(report::MemoryDataSource& fonte, const QStringList& colunas, const std::vector<QVariantMap>& linhas)
{
    fonte.clear();
    for (const QVariantMap& l : linhas) {
        QVariantList valores;
        for (const QString& c : colunas)
            valores << l.value(c);
        fonte.addRow(valores);
    }
    fonte.first();
}

// The fuelling forms' fonts: the body's, its bold and the title's.
struct Fontes {
    QFont normal, negrito, titulo;
};

// All three fonts derive from the report's default font: bold is a copy of the normal one, and the
// title is a copy of the bold one in its own size. A change to the family or to boldness therefore
// carries through.
Fontes fontes(double pontos, double pontosTitulo)
{
    Fontes f;
    f.normal = report::TextComponent::defaultFont();
    f.normal.setPointSizeF(pontos);
    f.negrito = f.normal;
    f.negrito.setBold(true);
    f.titulo = f.negrito;
    f.titulo.setPointSizeF(pontosTitulo);
    return f;
}

// A caption and a field of a fuelling form's band, 5 mm high; the field is named after
// its column unless named.
report::Label& rotuloBanda(report::Band& b, const QString& nome, const QString& texto, double x, double y, double w,
                           const QFont& f)
{
    // The band owns the label and the caller gets a reference, so it can still adjust alignment or
    // visibility after creation.
    report::Label& l = b.add<report::Label>(nome, QRectF(x, y, w, 5));
    l.text = texto;
    l.font = f;
    return l;
}

// Without a name the component is called ppDB plus the column. Pass a name when a band shows the
// same column a second time, so that the two components can be told apart by name.
report::DBText& campoBanda(report::Band& b, const QString& coluna, double x, double y, double w, const QFont& f,
                           const QString& nome = {})
{
    report::DBText& t = b.add<report::DBText>(nome.isEmpty() ? QStringLiteral("ppDB") + coluna : nome, QRectF(x, y, w, 5));
    t.field = coluna;
    t.font = f;
    return t;
}

} // namespace

RelatorioAbastecimento::RelatorioAbastecimento()
    : RelatorioAbastecimento(Formato::Vales)
{
}

// The format is fixed for the life of the object: it selects the columns of dados_ here, the
// layout in the body, and later the branch taken in carregar and in the print callbacks.
// logoEmpresa gets a default that can still be replaced before printing, since it is called only
// while printing.
RelatorioAbastecimento::RelatorioAbastecimento(Formato formato)
    : formato_(formato)
    , dados_(formato == Formato::Vales ? kColunasAbastecimento : kColunasOrdens)
{
    if (formato_ == Formato::Vales)
        montarVales();
    else
        montarOrdens();
    logoEmpresa = logoDaEmpresa;
}

// Lays out two vouchers per A4 sheet. The handlers set here and in montarOrdens capture this, and
// the report keeps a pointer to dados_, so the object must stay at the same address for as long as
// the report can print.
void RelatorioAbastecimento::montarVales()
{
    using namespace report;
    Report& r = ppRViagemAbastecimento;
    r.name = QStringLiteral("ppRViagemAbastecimento");
    r.title = QStringLiteral("Ordem de Abastecimento");
    r.page.setPaper(QStringLiteral("A4"));
    r.page.setMargins(6.35, 6.35, 6.35, 6.35);
    r.body.dataSource = &dados_;
    r.setDataSource(QStringLiteral("ppBDEViagemAbastecimento"), &dados_);
    r.beforePrint = [this](Report&) { ppRViagemAbastecimentoBeforePrint(); };

    // Half of the printable height: 297 less two margins of 6.35 gives 284.3, so a voucher takes
    // 142.15 mm and two fill the sheet. Extra height in this band, or another band on the page,
    // would push the second voucher to the next sheet.
    const double H = r.page.printableHeight() / 2;
    const double W = r.page.printableWidth();
    Band& det = r.body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand12"), H);
    det.beforePrint = [this](Band&) { ppDetailBand12BeforePrint(); };

    const auto [normal, negrito, titulo] = fontes(9, 13);
    const auto rotulo = [&](const QString& nome, const QString& texto, double x, double y, double w, const QFont& f) {
        return &rotuloBanda(det, nome, texto, x, y, w, f);
    };
    const auto campo = [&](const char* coluna, double x, double y, double w, const QString& formato = {}) {
        DBText& t = campoBanda(det, QString::fromLatin1(coluna), x, y, w, normal);
        // A format marks the column as a number, so it is also right-aligned. Columns without a
        // format keep the default alignment.
        if (!formato.isEmpty()) {
            t.displayFormat = formato;
            t.align = HAlign::Right;
        }
        return &t;
    };
    det.add<ImageComponent>(QStringLiteral("ppImage1"), QRectF(2, 2, 32, 16));
    campo("EMITENTE_RAZAO_SOCIAL", 38, 2, 110)->font = negrito;
    campo("EMITENTE_DOCUMENTOS", 38, 8, 110);
    campo("EMITENTE_FONE", 38, 13, 80);
    rotulo(QStringLiteral("ppLabelTitulo"), QStringLiteral("ORDEM DE ABASTECIMENTO"), 38, 22, 120, titulo);
    rotulo(QStringLiteral("ppLabelNumero"), QStringLiteral("Nº"), 150, 2, 8, negrito);
    campo("CODIGO_ABASTECIMENTO", 158, 2, 36);
    rotulo(QStringLiteral("ppLabelViagem"), QStringLiteral("Viagem"), 150, 8, 14, negrito);
    campo("ID_CTE_VIAGEM", 164, 8, 30);
    rotulo(QStringLiteral("ppLabelData"), QStringLiteral("Data"), 150, 13, 14, negrito);
    campo("DATA_ABASTECIMENTO", 164, 13, 30);
    campo("MOTORISTA", 2, 32, 120);
    campo("MOTORISTA_CPF", 124, 32, 70);
    rotulo(QStringLiteral("ppLabelPosto"), QStringLiteral("Posto"), 2, 40, 20, negrito);
    campo("POSTO_NOME", 24, 40, 100);
    campo("POSTO_CIDADE", 126, 40, 68);
    rotulo(QStringLiteral("ppLabelCombustivel"), QStringLiteral("Combustível"), 2, 48, 22, negrito);
    campo("COMBUSTIVEL", 24, 48, 50);
    rotulo(QStringLiteral("ppLabelLitros"), QStringLiteral("Litros"), 2, 56, 22, negrito);
    campo("QUANTIDADE_LITROS", 24, 56, 30, QStringLiteral("#,0.000"));
    rotulo(QStringLiteral("ppLabelValorLitro"), QStringLiteral("Valor Litro"), 60, 56, 22, negrito);
    campo("VALOR_LITRO", 82, 56, 30, QStringLiteral("#,0.0000"));
    rotulo(QStringLiteral("ppLabelValorTotal"), QStringLiteral("Valor Total"), 120, 56, 22, negrito);
    campo("VALOR_TOTAL", 142, 56, 30, QStringLiteral("#,0.00"));
    det.add<Shape>(QStringLiteral("ppLinhaAssinatura"), QRectF(60, 89, 90, 2)).shape = ShapeKind::HorizontalLine;
    rotulo(QStringLiteral("ppLabelAssinatura"), QStringLiteral("Assinatura do Motorista"), 85, 92, 60, normal);
    // The cutting line sits 3 mm above the end of the voucher and starts hidden.
    // ppDetailBand12BeforePrint shows it for odd rows only, so it separates the upper voucher from
    // the lower one and is not drawn at the foot of the sheet.
    Shape& divisoria = det.add<Shape>(QStringLiteral("ppLinhaDivisoria"), QRectF(0, H - 3, W, 2));
    divisoria.shape = ShapeKind::HorizontalLine;
    divisoria.visible = false;
}

// Uses half an A4 sheet as its paper, so one order is one page. The component names that the
// callbacks look up, ppImage1 and ppLinhaDivisoria, must exist in this layout as well as in
// montarVales, because both formats share the same handlers.
void RelatorioAbastecimento::montarOrdens()
{
    using namespace report;
    Report& r = ppRViagemAbastecimento;
    r.name = QStringLiteral("ppRViagemAbastecimento");
    r.title = QStringLiteral("ORDEM DE ABASTECIMENTO");
    r.page.setCustomPaper(210, 148.5);
    r.page.setMargins(6.35, 6.35, 6.35, 6.35);
    r.body.dataSource = &dados_;
    r.setDataSource(QStringLiteral("ppBDEPipeline1"), &dados_);
    r.beforePrint = [this](Report&) { ppRViagemAbastecimentoBeforePrint(); };
    r.body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 0);
    const double W = r.page.printableWidth();
    // 148.5 less two margins of 6.35 leaves 135.8, so the band takes up the whole printable height
    // of its page. Raising the height or a margin means changing the other too, or the order no
    // longer fits.
    Band& det = r.body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand12"), 135.8);
    det.beforePrint = [this](Band&) { ppDetailBand12BeforePrint(); };

    const auto [normal, negrito, titulo] = fontes(10, 14);
    const auto rotulo = [&](const char* nome, const QString& texto, double x, double y, double w, const QFont& f) -> Label& {
        return rotuloBanda(det, QString::fromLatin1(nome), texto, x, y, w, f);
    };
    const auto campo = [&](const char* coluna, double x, double y, double w, const QFont& f) -> DBText& {
        return campoBanda(det, QString::fromLatin1(coluna), x, y, w, f);
    };
    const auto centrado = [](TextComponent& t) { t.align = HAlign::Center; };
    det.add<ImageComponent>(QStringLiteral("ppImage1"), QRectF(0, 0, 40, 22));
    centrado(campo("RAZAO_SOCIAL_EMITENTE", 45, 1, W - 45, negrito));
    centrado(campo("P_ENDERECO_EMITENTE", 45, 7, W - 45, normal));
    centrado(campo("P_CNPJ_INSCRICAO_EMITENTE", 45, 12, W - 45, normal));
    centrado(campo("P_FONE_EMITENTE", 45, 17, W - 45, normal));
    centrado(rotulo("ppLabelTitulo", QStringLiteral("ORDEM DE ABASTECIMENTO"), 0, 27, W, titulo));
    rotulo("ppLabelNumero", QStringLiteral("Nº"), 0, 36, 10, negrito);
    campo("CODIGO_ORDEM_ABASTECIMENTO", 10, 36, 40, negrito).displayFormat = QStringLiteral("#00000");
    rotulo("ppLabelData", QStringLiteral("DATA:"), 130, 36, 15, negrito);
    campo("DATA", 145, 36, W - 145, normal).displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    // Caption and column of the seven plain lines, printed in this order. The captions go through
    // fromUtf8 because one of them has an accent; component names and columns are plain ASCII.
    const struct {
        const char* nome;
        const char* texto;
        const char* coluna;
    } linhas[] = {
        {"ppLabelPosto", "POSTO:", "RAZAO_SOCIAL_FORNECEDOR"},   {"ppLabelLocal", "LOCAL:", "CIDADE_UF_FORNECEDOR"},
        {"ppLabelPlacas", "PLACAS:", "NUMERO_PLACA"},            {"ppLabelMotorista", "MOTORISTA:", "NOME_MOTORISTA"},
        {"ppLabelCPF", "CPF:", "CPF_MOTORISTA"},                 {"ppLabelQuantidade", "QUANTIDADE:", "QUANTIDADE"},
        {"ppLabelCombustivel", "COMBUSTÍVEL:", "DESCRICAO_COMBUSTIVEL"},
    };
    // Lines are 7 mm apart starting at 45, so after seven of them y is 94. The remarks box is
    // placed there and ends at 108, just above the signature lines at 112. One more line would
    // push the box to 115 and into the signatures.
    double y = 45;
    for (const auto& l : linhas) {
        rotulo(l.nome, QString::fromUtf8(l.texto), 0, y, 32, negrito);
        campo(l.coluna, 33, y, W - 33, normal);
        y += 7;
    }
    rotulo("ppLabelObservacao", QStringLiteral("Observação:"), 0, y, 32, negrito);
    det.add<Shape>(QStringLiteral("ppShapeObservacao"), QRectF(33, y, W - 33, 14));
    const double assinatura = 112;
    // Two signature lines with a gap of 20 mm between them. With a printable width of 197.3 each
    // is 88.65 wide, and the right one starts at 108.65.
    const double meia = (W - 20) / 2;
    det.add<Shape>(QStringLiteral("ppLinhaMotorista"), QRectF(0, assinatura, meia, 2)).shape = ShapeKind::HorizontalLine;
    det.add<Shape>(QStringLiteral("ppLinhaGerente"), QRectF(meia + 20, assinatura, meia, 2)).shape = ShapeKind::HorizontalLine;
    centrado(campo("DESC_NOME_MOTORISTA", 0, assinatura + 3, meia, normal));
    centrado(campo("DESC_CPF_MOTORISTA", 0, assinatura + 8, meia, normal));
    // The issuer's name already stands in the heading under the default name
    // ppDBRAZAO_SOCIAL_EMITENTE, so this second field on the column is given a name of its own.
    centrado(campoBanda(det, QStringLiteral("RAZAO_SOCIAL_EMITENTE"), meia + 20, assinatura + 3, meia, normal,
                        QStringLiteral("ppDBEmitenteAssinatura")));
    centrado(campo("NOME_GERENTE", meia + 20, assinatura + 8, meia, normal));
    Shape& divisoria = det.add<Shape>(QStringLiteral("ppLinhaDivisoria"), QRectF(0, 133.5, W, 2));
    divisoria.shape = ShapeKind::HorizontalLine;
    divisoria.penColor = Qt::gray;
    divisoria.visible = false;
}

// The rows are kept in linhas_ as well as in dados_, in the same order. ppDetailBand12BeforePrint
// uses the position in one as the index into the other, so the two must be replaced together.
void RelatorioAbastecimento::carregar(const std::vector<QVariantMap>& linhas)
{
    linhas_ = linhas;
    carregarFonte(dados_, formato_ == Formato::Vales ? kColunasAbastecimento : kColunasOrdens, linhas_);
}

// Vouchers clear their flag here, so the logo is read again for each run, at the first detail
// band. Orders read it in this handler instead and remember that in the component's tag, not in
// logoCarregado_.
void RelatorioAbastecimento::ppRViagemAbastecimentoBeforePrint()
{
    if (formato_ == Formato::Vales) {
        logoCarregado_ = false;
        return;
    }
    // the orders' logo is read once and kept for the window's later prints
    auto* logo = ppRViagemAbastecimento.find<report::ImageComponent>(QStringLiteral("ppImage1"));
    // A hidden logo is not read at all, and because its tag stays 0 it will be read at a later
    // print if it has been made visible by then.
    if (!logo || !logo->visible || logo->tag != 0)
        return;
    // Marked before the read, so a failure is not repeated on later prints either: the object then
    // keeps printing without a logo. Unlike carregaLogoUmaVez, this read swallows any kind of
    // exception, and after a failure the picture stays as it was.
    logo->tag = 1;
    try {
        if (logoEmpresa)
            logo->picture = logoEmpresa();
    } catch (...) {
        // the orders print without a logo
    }
}

// Runs once per detail row, before it is drawn. The divider gets its visibility from the row's
// PAG_PAR_IMPAR each time, since the one component serves all rows and would otherwise keep the
// state of the row before.
void RelatorioAbastecimento::ppDetailBand12BeforePrint()
{
    if (formato_ == Formato::Vales)
        carregaLogoUmaVez(logoCarregado_, logoEmpresa, ppRViagemAbastecimento.find<report::ImageComponent>(QStringLiteral("ppImage1")));
    // The position is checked against linhas_ because it may lie outside the rows, for instance
    // when nothing is loaded; the row then counts as even and the line stays hidden. The component
    // is used below without a null check, so both layouts must create ppLinhaDivisoria.
    const int pos = dados_.position();
    const bool impar = pos >= 0 && pos < int(linhas_.size())
                       && linhas_[std::size_t(pos)].value(QStringLiteral("PAG_PAR_IMPAR")).toInt() == 1;
    ppRViagemAbastecimento.findComponent(QStringLiteral("ppLinhaDivisoria"))->visible = impar;
}

// ---------------------------------------------------------------- stub list

QStringList sqlCanhotos()
{
    // Reads the notes stored under key 13, restricted to species NFe and to the permitted
    // companies; other ids under the key drop out silently. The outgoing note, order, agent and
    // billing type are optional, so a note without them still gets a stub. Tax id, plate and state
    // use a second source when the first is null. Rows must come sorted by load first, because the
    // report starts a new group when SEQUENCIAL_ROMANEIO changes.
    return {
        QStringLiteral("SELECT /*9038*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, 'No. ' || NF.NUMERO_DOCUMENTO NUMERO,"),
        QStringLiteral("       'SÉRIE : ' || NF.SERIE SERIE, NF.DATA_EMISSAO, NF.NOME_DEST, NVL(NF.CNPJ_CPF_DEST, E.CPF_CNPJ) CNPJ_DEST,"),
        QStringLiteral("       NF.VALOR_TOTAL, NVL(NF.PLACA_VEICULO, NS.PLACA_VEICULO) PLACA, NS.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       NVL(NF.UF_DEST, E.UF) UF, NF.CHAVE_ACESSO CODBARRA, EMP.RAZAO_SOCIAL EMPRESA,"),
        QStringLiteral("       R.RAZAO_SOCIAL AGENTE, P.NUMERO_PEDIDO PEDIDO, EC.DESCRICAO COBRANCA, USER USUARIO"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_MAT.NOTA_SAIDA NS, TALVO_FIS.EMPRESA EMP, TALVO_VEN.ENTIDADE E,"),
        QStringLiteral("       TALVO_VEN.PEDIDO P, TALVO_FIN.REPRESENTANTE R, TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 13)"),
        QStringLiteral("   AND NF.ESPECIE = 'NFe'"),
        QStringLiteral("   AND NF.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TALVO.EMPRESAS_PERMITIDAS)"),
        QStringLiteral("   AND NS.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL"),
        QStringLiteral("   AND EMP.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO, NF.DATA_EMISSAO, NF.NUMERO_DOCUMENTO"),
    };
}

namespace {
const QStringList kColunasCanhotos{"ID_NOTA_FISCAL", "NUMERO_DOCUMENTO", "NUMERO", "SERIE", "DATA_EMISSAO", "NOME_DEST",
                                   "CNPJ_DEST", "VALOR_TOTAL", "PLACA", "SEQUENCIAL_ROMANEIO", "UF", "CODBARRA", "EMPRESA",
                                   "AGENTE", "PEDIDO", "COBRANCA", "USUARIO"};
}

// Builds the whole layout at construction, with one stub per note in the detail band. Its handlers
// capture this and the report points at dados_, so the object must not move while the report is in
// use.
RelatorioCanhotos::RelatorioCanhotos()
    : dados_(kColunasCanhotos)
{
    using namespace report;
    Report& r = ppCanhotos;
    r.name = QStringLiteral("ppCanhotos");
    r.title = QStringLiteral("Relação de Canhotos");
    r.page.setPaper(QStringLiteral("A4"));
    r.page.setMargins(6.35, 6.35, 6.35, 6.35);
    r.body.dataSource = &dados_;
    r.setDataSource(QStringLiteral("BDECanhotos"), &dados_);
    const double W = r.page.printableWidth();

    QFont normal = TextComponent::defaultFont();
    normal.setPointSizeF(8);
    QFont negrito = normal;
    negrito.setBold(true);
    Band& cab = r.body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBandCanhotos"), 16);
    cab.add<ImageComponent>(QStringLiteral("ppImageLogoCanhotos"), QRectF(0, 0, 30, 14));
    Label& titulo = cab.add<Label>(QStringLiteral("ppLabelTituloCanhotos"), QRectF(32, 4, W - 64, 6));
    titulo.text = QStringLiteral("Relação de Canhotos");
    titulo.font = negrito;
    titulo.font.setPointSizeF(12);
    titulo.align = HAlign::Center;
    // The page header prints on each page, and the flag limits the logo to one read. The report's
    // own handler below clears the flag at the start of a run, so a changed logo shows up in the
    // next print.
    cab.beforePrint = [this](Band&) {
        carregaLogoUmaVez(logoCarregado_, logoEmpresa, ppCanhotos.find<ImageComponent>(QStringLiteral("ppImageLogoCanhotos")));
    };
    r.beforePrint = [this](Report&) { logoCarregado_ = false; };
    logoEmpresa = logoDaEmpresa;

    const auto texto = [&](Band& b, const QString& nome, const QString& t, double x, double y, double w) {
        Label& l = b.add<Label>(nome, QRectF(x, y, w, 4.5));
        l.text = t;
        l.font = normal;
        return &l;
    };
    const auto campo = [&](Band& b, const char* coluna, double x, double y, double w) {
        DBText& t = b.add<DBText>(QStringLiteral("ppDB") + QString::fromLatin1(coluna), QRectF(x, y, w, 4.5));
        t.field = QString::fromLatin1(coluna);
        t.font = normal;
        return &t;
    };

    // a page per load
    Group& carga = r.body.addGroup(QStringLiteral("ppGroupRomaneio"), QStringLiteral("SEQUENCIAL_ROMANEIO"));
    // The break follows a change of value between neighbouring rows, which works only because
    // sqlCanhotos sorts by load. Rows loaded in another order would spread one load over several
    // pages.
    carga.newPage = true;
    Band& gc = carga.header();
    gc.name = QStringLiteral("ppGroupHeaderBandRomaneio");
    gc.height = 7;
    texto(gc, QStringLiteral("ppLabelRomaneio"), QStringLiteral("Romaneio:"), 0, 1, 18)->font = negrito;
    campo(gc, "SEQUENCIAL_ROMANEIO", 18, 1, 30)->font = negrito;
    carga.footer().height = 0;

    // The box starts 1 mm down and is 31 mm high inside a band of 34, which leaves about 2 mm
    // between the frames of neighbouring stubs.
    Band& det = r.body.addBand(BandKind::Detail, QStringLiteral("ppDetailBandCanhotos"), 34);
    det.add<Shape>(QStringLiteral("ppShapeCanhoto"), QRectF(0, 1, W, 31));
    texto(det, QStringLiteral("ppLabelRecebemos"), QStringLiteral("RECEBEMOS DE"), 2, 2, 24);
    campo(det, "EMPRESA", 26, 2, 120);
    texto(det, QStringLiteral("ppLabelProdutos"), QStringLiteral("OS PRODUTOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO"), 2, 6.5, 140);
    campo(det, "NOME_DEST", 2, 11, 90)->font = negrito;
    texto(det, QStringLiteral("ppLabelCnpj"), QStringLiteral("CNPJ:"), 94, 11, 10);
    campo(det, "CNPJ_DEST", 104, 11, 40);
    texto(det, QStringLiteral("ppLabelPedido"), QStringLiteral("PEDIDO:"), 2, 15.5, 14);
    campo(det, "PEDIDO", 16, 15.5, 20);
    texto(det, QStringLiteral("ppLabelAgente"), QStringLiteral("AGENTE:"), 38, 15.5, 14);
    campo(det, "AGENTE", 52, 15.5, 50);
    texto(det, QStringLiteral("ppLabelCobranca"), QStringLiteral("COBRANÇA:"), 104, 15.5, 18);
    campo(det, "COBRANCA", 122, 15.5, 44);
    texto(det, QStringLiteral("ppLabelDataRecebimento"), QStringLiteral("DATA DE RECEBIMENTO"), 2, 20, 36);
    texto(det, QStringLiteral("ppLabelAssinatura"), QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 40, 20, 80);
    texto(det, QStringLiteral("ppLabelRS"), QStringLiteral("R$"), 126, 20, 6);
    DBText* valor = campo(det, "VALOR_TOTAL", 132, 20, 32);
    valor->displayFormat = QStringLiteral("#,0.00");
    valor->align = HAlign::Right;
    texto(det, QStringLiteral("ppLabelNFe"), QStringLiteral("NF-e"), 170, 2, 24)->font = negrito;
    campo(det, "NUMERO", 170, 6.5, 26)->font = negrito;
    campo(det, "SERIE", 170, 11, 26);
    campo(det, "DATA_EMISSAO", 170, 15.5, 26);
    // Code 128 set C packs two digits into one symbol, so it needs an even number of digits and
    // nothing else; the 44 digits of a key make 22 symbols. The object is kept in a member because
    // the handler below gives it new data for each stub.
    codBarra_ = std::make_unique<BandBarCode>(det, QStringLiteral("ppBarCodeChave"), QRectF(104, 25, 92, 6), BarCodeType::Code128C);
    det.beforePrint = [this](Band&) {
        // Trimmed first, so padding in the column does not spoil a good key. The pattern demands
        // exactly 44 digits. Data is also set when the match fails, to an empty text, because the
        // key of the previous note would otherwise remain in the bar code.
        const QString chave = dados_.value(QStringLiteral("CODBARRA")).toString().trimmed();
        static const QRegularExpression quarentaQuatro(QStringLiteral("^\\d{44}$"));
        // a note without a valid key gets its stub without the bars
        codBarra_->setData(quarentaQuatro.match(chave).hasMatch() ? chave : QString());
    };

    Band& rod = r.body.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBandCanhotos"), 8);
    rod.add<Shape>(QStringLiteral("ppLinhaRodapeCanhotos"), QRectF(0, 0.5, W, 1)).shape = ShapeKind::HorizontalLine;
    texto(rod, QStringLiteral("ppLabelSistema"), QStringLiteral("Mervane Software"), 0, 2, 40);
    // Created without text because the user name comes with the data; carregar finds this label by
    // name and uses the pointer unchecked, so the name must stay the same in both places.
    texto(rod, QStringLiteral("ppLabelUsuario"), QString(), 60, 2, 60);
    auto& pagina = rod.add<SystemData>(QStringLiteral("ppSystemPagina"), QRectF(W - 70, 2, 30, 4.5));
    pagina.system = SystemKind::PageOfCount;
    pagina.text = QStringLiteral("Pág.: ");
    pagina.font = normal;
    auto& data = rod.add<SystemData>(QStringLiteral("ppSystemData"), QRectF(W - 38, 2, 38, 4.5));
    data.system = SystemKind::DateTime;
    data.font = normal;
    data.align = HAlign::Right;
}

// Defaulted here, where BandBarCode is a complete type, as destroying a unique_ptr to it requires.
RelatorioCanhotos::~RelatorioCanhotos() = default;

// The user is the same in all rows, being USER of the database session, so the first row is enough
// for the page footer. An empty load clears the label, so the name from an earlier load does not
// remain.
void RelatorioCanhotos::carregar(const std::vector<QVariantMap>& linhas)
{
    carregarFonte(dados_, kColunasCanhotos, linhas);
    ppCanhotos.find<report::Label>(QStringLiteral("ppLabelUsuario"))->text
        = linhas.empty() ? QString() : linhas.front().value(QStringLiteral("USUARIO")).toString();
}

// ---------------------------------------------------------------- delivery receipts

QString verificaNotasComprovante(const std::vector<NotaComprovante>& notas)
{
    // Collects the numbers of notes with formaEmissao 1 whose situation is neither A nor C, except
    // those flagged semValidadeFiscal. Only the warning is made here; the list of notes is not
    // changed. Numbers 101 and 105 come out as "101, 105", and with nothing to report the result
    // is a null string.
    QStringList lista;
    for (const NotaComprovante& n : notas)
        if (n.formaEmissao == 1 && n.situacao != QLatin1String("A") && n.situacao != QLatin1String("C") && !n.semValidadeFiscal)
            lista << n.numero;
    if (lista.isEmpty())
        return QString();
    return QStringLiteral("Os Documentos ") + lista.join(QStringLiteral(", "))
           + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

// The tests run from left to right and stop at the first that fails, so a null, closed or empty
// query gives false without a field being touched. FindField comes before FieldByName so that a
// table lacking the column also gives false. A value other than 1 means no receipt.
bool imprimeReciboPagamento(db::Query* parametrosVendas)
{
    return parametrosVendas && parametrosVendas->Active() && !parametrosVendas->IsEmpty()
           && parametrosVendas->FindField(QStringLiteral("IMPRIME_RECIBO_PGTO_ENTREGA"))
           && parametrosVendas->FieldByName(QStringLiteral("IMPRIME_RECIBO_PGTO_ENTREGA"))->AsInteger() == 1;
}

// Key 13 is emptied first because it is shared: RelatorioComprovante::carregar stores order
// numbers under it, and here it must hold only note ids. The loop goes through the whole selection
// and leaves its cursor at the end, so a caller that shows the query must restore the position
// itself.
std::vector<QVariantMap> lerCanhotos(db::Query& selecao)
{
    frame::LimpaClausulaIn(13);
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        frame::InsereClausulaIn(13, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
    return lerLinhas(sqlCanhotos());
}

// Takes a snapshot of the selection for verificaNotasComprovante. Each note costs one extra query
// through geraDocSemValidadeFiscal, which matters for long selections. The cursor of selecao ends
// after the last row.
std::vector<NotaComprovante> lerNotasComprovante(db::Query& selecao)
{
    std::vector<NotaComprovante> notas;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        NotaComprovante n;
        n.numero = selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        n.formaEmissao = selecao.FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger();
        n.situacao = selecao.FieldByName(QStringLiteral("SITUACAO"))->AsString();
        n.idNotaFiscal = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        n.semValidadeFiscal = geraDocSemValidadeFiscal(n.idNotaFiscal) == 1;
        notas.push_back(n);
    }
    return notas;
}

// Reads the flag from the order category of the note's outgoing record. Both a missing outgoing
// record and a missing category give no row and so 0, the same as a null flag.
int geraDocSemValidadeFiscal(double idNotaFiscal, db::Database* banco)
{
    Comando q(banco, {QStringLiteral("SELECT NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA"),
                      QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.CATEGORIA_PEDIDO CP"),
                      QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
                      QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO")});
    q.p("ID_NOTA_FISCAL")->SetAsFloat(idNotaFiscal);
    q.q.Open();
    return q.q.Eof() ? 0 : q.q.FieldByName(QStringLiteral("GERA"))->AsInteger();
}

} // namespace talvo::edoc

namespace talvo::edoc {

// Cuts a note's items into numbered blocks with inclusive line ranges. With 30 items and 13 lines
// per block there are (30 + 12) / 13 = 3 blocks, covering 1 to 13, 14 to 26 and 27 to 39. The last
// range may run past the last item, which does no harm because sqlComprovante filters with
// BETWEEN. No items or no lines gives no blocks, and the check also keeps the division away from
// zero.
std::vector<BlocoComprovante> quebrasComprovante(double idNotaFiscal, int itens, int linhas)
{
    std::vector<BlocoComprovante> r;
    if (itens <= 0 || linhas <= 0)
        return r;
    const int quebraFinal = (itens + 12) / 13;
    for (int q = 1; q <= (itens + linhas - 1) / linhas; ++q)
        r.push_back({idNotaFiscal, q, quebraFinal, q * linhas - (linhas - 1), q * linhas});
    return r;
}

// Expects the note ids under key 1 and returns the blocks of all those notes, ordered by note and
// then by block. A note without items has no group in the count and so gets no receipt.
std::vector<BlocoComprovante> lerQuebrasComprovante(int linhas, db::Database* banco)
{
    Comando q(banco, {QStringLiteral("SELECT /*9038*/ I.ID_NOTA_FISCAL, COUNT(*) ITENS FROM TALVO_NFE.ITEM_NOTA I"),
                      QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral(" GROUP BY I.ID_NOTA_FISCAL ORDER BY I.ID_NOTA_FISCAL")});
    q.q.Open();
    std::vector<BlocoComprovante> r;
    for (; !q.q.Eof(); q.q.Next()) {
        const auto blocos = quebrasComprovante(q.q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat(),
                                               q.q.FieldByName(QStringLiteral("ITENS"))->AsInteger(), linhas);
        r.insert(r.end(), blocos.begin(), blocos.end());
    }
    return r;
}

// Numbers the note's items in the inner query and cuts out the block in the outer one, since
// ROW_NUMBER cannot be tested in the WHERE of its own level. INICIO and FIM are inclusive. The
// value uses QUANTIDADE for unit KG and QUANTIDADE_VOLUMES otherwise: 12.5 KG at 8.00 with 3.10 of
// ST gives 103.10. Apart from the note itself the joined tables are optional, so an item is not
// lost, and numbering does not shift, because something is missing.
QStringList sqlComprovante()
{
    return {
        QStringLiteral("SELECT X.* FROM ("),
        QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_NOTA) LINHA, I.CODIGO_PRODUTO, I.DESCRICAO, I.UNIDADE_MEDIDA,"),
        QStringLiteral("       I.QUANTIDADE, I.QUANTIDADE_VOLUMES, I.VALOR_UNITARIO, NVL(I.VALOR_ICMS_ST, 0) VALOR_ICMS_ST,"),
        QStringLiteral("       ROUND(DECODE(I.UNIDADE_MEDIDA, 'KG', I.QUANTIDADE, I.QUANTIDADE_VOLUMES) * I.VALOR_UNITARIO"),
        QStringLiteral("             + NVL(I.VALOR_ICMS_ST, 0), 2) VALOR, 1 ITENS_LINHA,"),
        QStringLiteral("       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.NOME_DEST, E.CPF_CNPJ CNPJ_DEST,"),
        QStringLiteral("       NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO,"),
        QStringLiteral("       NF.CODIGO_EMPRESA || ' - ' || EMP.RAZAO_SOCIAL EMITENTE,"),
        QStringLiteral("       DECODE(NS.CODIGO_CLIENTE, NULL, NF.NOME_DEST, NS.CODIGO_CLIENTE || ' - ' || NF.NOME_DEST) CLIENTE,"),
        QStringLiteral("       NF.NOME_DEST || ' (' || E.CPF_CNPJ || ')' NOME_CNPJ, E.FANTASIA,"),
        QStringLiteral("       E.ENDERECO || ', ' || E.NUMERO ENDERECO_DEST,"),
        QStringLiteral("       'CEP ' || E.CEP || ' - ' || E.BAIRRO || ' - ' || CI.DESCRICAO || ' - ' || CI.UF CIDADE_DEST,"),
        QStringLiteral("       'Fone:' || E.FONE FONES_DEST,"),
        QStringLiteral("       P.NUMERO_PEDIDO PEDIDO, CP.DESCRICAO CATEGORIA, R.RAZAO_SOCIAL AGENTE, EC.DESCRICAO ESPECIE_COBRANCA,"),
        QStringLiteral("       CPG.DESCRICAO CONDICAO_PAGAMENTO, P.ORDEM_CARREGAMENTO,"),
        QStringLiteral("       DECODE(RO.CODIGO_MOTORISTA, NULL, RO.NOME_MOTORISTA, RO.CODIGO_MOTORISTA || ' - ' || RO.NOME_MOTORISTA) MOTORISTA,"),
        QStringLiteral("       RV.NOME REGIAO, NVL(NF.PLACA_VEICULO, RO.PLACA_VEICULO) PLACA, NS.SEQUENCIAL_ROMANEIO ROMANEIO"),
        QStringLiteral("  FROM TALVO_NFE.ITEM_NOTA I, TALVO_NFE.NOTA_FISCAL NF, TALVO_VEN.ENTIDADE E, TALVO_FIN.CIDADE CI,"),
        QStringLiteral("       TALVO_FIS.EMPRESA EMP, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO P, TALVO_VEN.CATEGORIA_PEDIDO CP,"),
        QStringLiteral("       TALVO_FIN.REPRESENTANTE R, TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_VEN.CONDICAO_PAGAMENTO CPG,"),
        QStringLiteral("       TALVO_VEN.ROMANEIO RO, TALVO_FIN.REGIAO_VENDA RV"),
        QStringLiteral(" WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("   AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST"),
        QStringLiteral("   AND CI.ID_CIDADE(+) = E.ID_CIDADE"),
        QStringLiteral("   AND EMP.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA"),
        QStringLiteral("   AND NS.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = NS.ID_ESPECIE_COBRANCA"),
        QStringLiteral("   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = NS.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("   AND RO.SEQUENCIAL_ROMANEIO(+) = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND RV.SEQUENCIAL_REGIAO_VENDA(+) = P.SEQUENCIAL_REGIAO_VENDA"),
        QStringLiteral(") X WHERE X.LINHA BETWEEN :INICIO AND :FIM ORDER BY X.LINHA"),
    };
}

// The receivables of the note, found through its outgoing record and sorted by due date. carregar
// prints them one per line, and a note without any simply leaves that part blank.
QStringList sqlComprovanteTitulos()
{
    return {
        QStringLiteral("SELECT TR.NUMERO_TITULO, TR.DATA_VENCIMENTO, TR.VALOR"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER TR, TALVO_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("   AND TR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY TR.DATA_VENCIMENTO, TR.NUMERO_TITULO"),
    };
}

// Rounds each item before adding, with the same expression as sqlComprovante, so the total equals
// the sum of the printed lines. Rounding only the sum could differ by cents. The weight adds up KG
// items only. As there is no GROUP BY, one row comes back even for a note without items, which
// lets carregar read the fields without an Eof test.
QStringList sqlComprovanteTotal()
{
    return {
        QStringLiteral("SELECT SUM(ROUND(DECODE(I.UNIDADE_MEDIDA, 'KG', I.QUANTIDADE, I.QUANTIDADE_VOLUMES) * I.VALOR_UNITARIO"),
        QStringLiteral("                 + NVL(I.VALOR_ICMS_ST, 0), 2)) VALOR_TOTAL_GERAL,"),
        QStringLiteral("       SUM(DECODE(I.UNIDADE_MEDIDA, 'KG', I.QUANTIDADE, 0)) PESO_TOTAL,"),
        QStringLiteral("       SUM(NVL(I.QUANTIDADE_VOLUMES, 0)) VOLUMES_TOTAL, COUNT(*) ITENS,"),
        QStringLiteral("       MIN(NF.NOME_DEST) NOME_DEST, MIN(E.CPF_CNPJ) CNPJ_DEST"),
        QStringLiteral("  FROM TALVO_NFE.ITEM_NOTA I, TALVO_NFE.NOTA_FISCAL NF, TALVO_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("   AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST"),
    };
}

// Lists the batches of the orders stored under key 13. In this statement the key holds order
// numbers, which RelatorioComprovante::carregar puts there while it goes through the blocks. An
// order without batches adds no rows.
QStringList sqlComprovanteRastreabilidade()
{
    return {
        QStringLiteral("SELECT C.RAZAO_SOCIAL CLIENTE, L.LOTE, PR.DESCRICAO PRODUTO, L.PESO, IP.VALOR_UNITARIO,"),
        QStringLiteral("       ROUND(L.PESO * IP.VALOR_UNITARIO, 2) VALOR, L.DATA_PRODUCAO"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO IP, TALVO_VEN.PEDIDO P, TALVO_VEN.PRODUTO PR,"),
        QStringLiteral("       TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE L.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 13)"),
        QStringLiteral("   AND IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE"),
        QStringLiteral(" ORDER BY C.RAZAO_SOCIAL, L.LOTE"),
    };
}

namespace {

const QStringList kColunasRastreabilidade{"CLIENTE", "LOTE", "PRODUTO", "PESO", "VALOR_UNITARIO", "VALOR", "DATA_PRODUCAO"};

// Only part of these columns comes from sqlComprovante. BLOCO, COPIA, VIA, QUEBRA, QUEBRA_FINAL,
// CONTINUA, ROTULO_ITENS, TITULOS, TEXTO_RECEBEMOS and the totals are added by carregar, and the
// two groups of the report break on BLOCO and COPIA.
const QStringList kColunasComprovante{
    "BLOCO", "COPIA", "VIA", "QUEBRA", "QUEBRA_FINAL", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO", "NOME_DEST", "CNPJ_DEST",
    "DOCUMENTO", "EMITENTE", "CLIENTE", "NOME_CNPJ", "FANTASIA", "ENDERECO_DEST", "CIDADE_DEST", "FONES_DEST", "PEDIDO",
    "CATEGORIA", "AGENTE", "ESPECIE_COBRANCA", "CONDICAO_PAGAMENTO", "ORDEM_CARREGAMENTO", "MOTORISTA", "REGIAO", "PLACA",
    "ROMANEIO", "CODIGO_PRODUTO", "DESCRICAO", "UNIDADE_MEDIDA", "QUANTIDADE", "QUANTIDADE_VOLUMES", "VALOR_UNITARIO", "VALOR",
    "VALOR_ICMS_ST", "CONTINUA", "ROTULO_ITENS", "ITENS", "VALOR_TOTAL_GERAL", "PESO_TOTAL", "VOLUMES_TOTAL", "TITULOS",
    "TEXTO_RECEBEMOS"};

// Each copy of a block takes the same height whatever its number of item lines, so both
// copies fit one A4 page.
constexpr double kAlturaCabecalho = 42;
// The sum to keep below the printable height: a copy takes 42 + 13 * 4.5 + 28 = 128.5 mm, two take
// 257, and with the 18 mm receipt the page needs 275 of the 284.3 available. Raising one of these
// heights uses up the remaining 9.3 mm, and raising a height that each copy has counts twice.
constexpr double kAlturaItem = 4.5;
constexpr double kAlturaRodape = 28;
// Must agree with the 13 in quebrasComprovante and with the number of lines the blocks are cut to.
// With longer blocks a copy would outgrow the height reserved for it.
constexpr int kItensPorCopia = 13;

// Brazilian notation regardless of the machine's locale: 1234567.5 becomes 1.234.567,50.
QString dinheiro(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

// Nests two groups, the block outside and the copy inside, over rows that carregar has already
// doubled, one set per copy. The header and footer of the inner group make up one copy; the footer
// of the outer group holds the payment receipt, so that comes once, below both copies. Handlers
// capture this and the report points into dados_ and rastreabilidade_, so the object must not
// move.
RelatorioComprovante::RelatorioComprovante()
    : dados_(kColunasComprovante), rastreabilidade_(kColunasRastreabilidade)
{
    using namespace report;
    Report& r = ppComprovante;
    r.name = QStringLiteral("ppComprovante");
    r.title = QStringLiteral("Comprovante de Entrega");
    r.page.setPaper(QStringLiteral("A4"));
    r.page.setMargins(6.35, 6.35, 6.35, 6.35);
    r.body.dataSource = &dados_;
    r.setDataSource(QStringLiteral("ppBDEComprovante"), &dados_);
    const double W = r.page.printableWidth();
    QFont normal = TextComponent::defaultFont();
    normal.setPointSizeF(8);
    QFont negrito = normal;
    negrito.setBold(true);

    const auto campo = [&](Band& b, const char* coluna, double x, double y, double w, const QFont& f, HAlign a = HAlign::Left,
                           const QString& formato = {}) {
        DBText& t = b.add<DBText>(QStringLiteral("ppDB") + QString::fromLatin1(coluna), QRectF(x, y, w, 4.5));
        t.field = QString::fromLatin1(coluna);
        t.font = f;
        t.align = a;
        t.displayFormat = formato;
        return &t;
    };
    const auto rotulo = [&](Band& b, const QString& nome, const QString& texto, double x, double y, double w) {
        Label& l = b.add<Label>(nome, QRectF(x, y, w, 4.5));
        l.text = texto;
        l.font = negrito;
        return &l;
    };

    // A page per block; the block prints twice, "1a. Via" and "2a. Via".
    Group& bloco = r.body.addGroup(QStringLiteral("ppGroup6"), QStringLiteral("BLOCO"));
    // One page per block. The inner group must not start a page of its own, as both copies belong
    // on the same sheet.
    bloco.newPage = true;
    bloco.header().height = 0;
    Group& copia = r.body.addGroup(QStringLiteral("ppGroup4"), QStringLiteral("COPIA"));

    Band& cab = copia.header();
    cab.name = QStringLiteral("ppTitleBand4");
    cab.height = kAlturaCabecalho;
    Label& titulo = *rotulo(cab, QStringLiteral("ppLabelTituloComprovante"), QStringLiteral("Comprovante de Entrega"), 0, 0, 100);
    titulo.font.setPointSizeF(12);
    campo(cab, "VIA", 130, 0.5, 24, negrito)->name = QStringLiteral("ppLabel387");
    rotulo(cab, QStringLiteral("ppLabelPag"), QStringLiteral("Pag."), 160, 0.5, 8);
    campo(cab, "QUEBRA", 168, 0.5, 8, normal, HAlign::Right)->name = QStringLiteral("ppLabel368");
    rotulo(cab, QStringLiteral("ppLabelBarra"), QStringLiteral("/"), 177, 0.5, 3);
    campo(cab, "QUEBRA_FINAL", 180, 0.5, 8, normal)->name = QStringLiteral("ppLabel415");
    rotulo(cab, QStringLiteral("ppLabelDocumento"), QStringLiteral("Documento"), 0, 6, 18);
    campo(cab, "DOCUMENTO", 18, 6, 40, normal);
    rotulo(cab, QStringLiteral("ppLabelEmitente"), QStringLiteral("Emitente:"), 60, 6, 16);
    campo(cab, "EMITENTE", 76, 6, W - 76, normal);
    rotulo(cab, QStringLiteral("ppLabelCliente"), QStringLiteral("Cliente:"), 0, 10.5, 14);
    campo(cab, "CLIENTE", 14, 10.5, 104, normal);
    rotulo(cab, QStringLiteral("ppLabelCnpj"), QStringLiteral("CNPJ:"), 120, 10.5, 10);
    campo(cab, "CNPJ_DEST", 130, 10.5, W - 130, normal);
    campo(cab, "FANTASIA", 14, 15, 84, normal);
    campo(cab, "ENDERECO_DEST", 100, 15, W - 100, normal);
    campo(cab, "CIDADE_DEST", 14, 19.5, 104, normal);
    campo(cab, "FONES_DEST", 120, 19.5, W - 120, normal);
    rotulo(cab, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 0, 24, 14);
    campo(cab, "DATA_EMISSAO", 14, 24, 24, normal);
    rotulo(cab, QStringLiteral("ppLabelPedido"), QStringLiteral("Pedido:"), 40, 24, 13);
    campo(cab, "PEDIDO", 53, 24, 20, normal);
    rotulo(cab, QStringLiteral("ppLabelCategoria"), QStringLiteral("Categoria:"), 75, 24, 17);
    campo(cab, "CATEGORIA", 92, 24, 46, normal);
    rotulo(cab, QStringLiteral("ppLabelAgente"), QStringLiteral("Agente:"), 140, 24, 13);
    campo(cab, "AGENTE", 153, 24, W - 153, normal);
    rotulo(cab, QStringLiteral("ppLabelOrdem"), QStringLiteral("Ordem Embarque/Entrega:"), 0, 28.5, 38);
    campo(cab, "ORDEM_CARREGAMENTO", 38, 28.5, 14, normal);
    rotulo(cab, QStringLiteral("ppLabelMotorista"), QStringLiteral("Motorista:"), 54, 28.5, 16);
    campo(cab, "MOTORISTA", 70, 28.5, 50, normal);
    rotulo(cab, QStringLiteral("ppLabelRegiao"), QStringLiteral("Região:"), 122, 28.5, 12);
    campo(cab, "REGIAO", 134, 28.5, 30, normal);
    rotulo(cab, QStringLiteral("ppLabelRomaneio"), QStringLiteral("Romaneio:"), 0, 33, 16);
    campo(cab, "ROMANEIO", 16, 33, 20, normal);
    rotulo(cab, QStringLiteral("ppLabelPlaca"), QStringLiteral("Placa:"), 40, 33, 11);
    campo(cab, "PLACA", 51, 33, 20, normal);
    // Captions and their left edges in millimetres. The edges must match those of the fields in
    // the detail band below, where the numbers are repeated by hand.
    const std::pair<const char*, double> colunas[] = {{"Produto", 0},  {"Descrição", 22}, {"Qtde", 100},  {"Peso", 115},
                                                      {"Und.", 135},   {"Unitário", 145}, {"Total", 162}, {"ICMS ST", 180}};
    int i = 0;
    for (const auto& [t, x] : colunas)
        rotulo(cab, QStringLiteral("ppLabelColuna%1").arg(++i), QString::fromUtf8(t), x, 37.5, 20);

    Band& det = r.body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand10"), kAlturaItem);
    campo(det, "CODIGO_PRODUTO", 0, 0, 21, normal);
    campo(det, "DESCRICAO", 22, 0, 77, normal);
    // The column captioned Qtde shows the volumes, and the one captioned Peso shows QUANTIDADE.
    // The names of the database columns do not match the captions one to one.
    campo(det, "QUANTIDADE_VOLUMES", 100, 0, 14, normal, HAlign::Right, QStringLiteral("#,0"));
    campo(det, "QUANTIDADE", 115, 0, 19, normal, HAlign::Right, QStringLiteral("#,0.000"));
    campo(det, "UNIDADE_MEDIDA", 135, 0, 9, normal);
    campo(det, "VALOR_UNITARIO", 145, 0, 16, normal, HAlign::Right, QStringLiteral("#,0.00"));
    campo(det, "VALOR", 162, 0, 17, normal, HAlign::Right, QStringLiteral("#,0.00"));
    campo(det, "VALOR_ICMS_ST", 180, 0, W - 180, normal, HAlign::Right, QStringLiteral("#,0.00"));

    Band& rod = copia.footer();
    rod.name = QStringLiteral("ppGroupFooterBand4");
    rod.height = kAlturaRodape;
    // Shares its place with the item count that follows. carregar fills CONTINUA for blocks before
    // the last and ROTULO_ITENS with ITENS for the last one, so the texts do not print over each
    // other.
    campo(rod, "CONTINUA", 0, 0.5, W, negrito, HAlign::Right)->name = QStringLiteral("ppLabel366");
    campo(rod, "ROTULO_ITENS", 0, 0.5, 12, negrito)->name = QStringLiteral("ppLabel369");
    campo(rod, "ITENS", 12, 0.5, 10, normal)->name = QStringLiteral("ppDBText304");
    campo(rod, "VOLUMES_TOTAL", 100, 0.5, 14, negrito, HAlign::Right, QStringLiteral("#,0"));
    campo(rod, "PESO_TOTAL", 115, 0.5, 19, negrito, HAlign::Right, QStringLiteral("#,0.000"));
    campo(rod, "VALOR_TOTAL_GERAL", 162, 0.5, 17, negrito, HAlign::Right, QStringLiteral("#,0.00"));
    rotulo(rod, QStringLiteral("ppLabelCondicoes"), QStringLiteral("Condições Comerciais"), 0, 5, 40);
    rotulo(rod, QStringLiteral("ppLabelEspecie"), QStringLiteral("Espécie de Cobrança:"), 0, 9.5, 32);
    campo(rod, "ESPECIE_COBRANCA", 32, 9.5, 60, normal);
    rotulo(rod, QStringLiteral("ppLabelCondicao"), QStringLiteral("Condição Pagto:"), 96, 9.5, 26);
    campo(rod, "CONDICAO_PAGAMENTO", 122, 9.5, W - 122, normal);
    rotulo(rod, QStringLiteral("ppLabelVencimentos"), QStringLiteral("Vencimentos"), 0, 14, 22);
    Memo& titulos = rod.add<Memo>(QStringLiteral("ppMemoTitulos"), QRectF(22, 14, 100, 8));
    titulos.field = QStringLiteral("TITULOS");
    titulos.font = normal;
    const std::pair<const char*, double> assinaturas[] = {{"Transportadora/Entregador", 0}, {"Cliente", 70}, {"Data", 140}};
    i = 0;
    for (const auto& [t, x] : assinaturas) {
        rod.add<Shape>(QStringLiteral("ppLinhaAssinatura%1").arg(++i), QRectF(x, 23, 56, 1)).shape = ShapeKind::HorizontalLine;
        rotulo(rod, QStringLiteral("ppLabelAssinatura%1").arg(i), QString::fromUtf8(t), x, 23.5, 56)->font = normal;
    }
    // the footer grows back by the lines the copy left empty
    Band* rodape = &rod;
    // Starts a copy with the footer enlarged by the room of 13 lines, 28 + 58.5 = 86.5, and each
    // printed line takes its 4.5 back. After 5 lines the footer is 64 high, and 42 + 22.5 + 64 is
    // again 128.5, so the second copy starts at the same height on each page. The pointer is
    // captured by value because the local reference ends with the constructor.
    cab.beforePrint = [rodape](Band&) { rodape->height = kAlturaRodape + kItensPorCopia * kAlturaItem; };
    det.afterPrint = [this, rodape](Band& b) {
        // The lower limit keeps the signatures inside the footer even if more lines print than
        // were reserved.
        rodape->height = std::max(kAlturaRodape, rodape->height - b.height);
        // Remembered from the row just printed, for the footer of the block. That footer prints
        // after the rows, when the source may already stand on the next block, so it cannot ask
        // the source itself. The last row of a block belongs to the second copy, the one that
        // carries the text.
        reciboNaLinha_ = !dados_.value(QStringLiteral("TEXTO_RECEBEMOS")).toString().isEmpty();
    };

    // The payment receipt, under a note's last block.
    Band& recibo = bloco.footer();
    recibo.name = QStringLiteral("ppFooterBand4");
    recibo.height = 18;
    recibo.add<Shape>(QStringLiteral("ppShapeRecibo"), QRectF(0, 0.5, W, 17));
    rotulo(recibo, QStringLiteral("ppLabelRecibo"), QStringLiteral("RECIBO"), 2, 1.5, 20);
    // The receipt repeats columns that the header already shows, so its fields are renamed; under
    // the default ppDB names two components would be called the same.
    campo(recibo, "DOCUMENTO", 24, 1.5, 40, normal)->name = QStringLiteral("ppDBDocumentoRecibo");
    campo(recibo, "EMITENTE", 66, 1.5, W - 68, normal)->name = QStringLiteral("ppDBEmitenteRecibo");
    rotulo(recibo, QStringLiteral("ppLabelEmissaoRecibo"), QStringLiteral("Emissão:"), 2, 6, 14);
    campo(recibo, "DATA_EMISSAO", 16, 6, 24, normal)->name = QStringLiteral("ppDBEmissaoRecibo");
    rotulo(recibo, QStringLiteral("ppLabelPedidoRecibo"), QStringLiteral("Pedido:"), 42, 6, 13);
    campo(recibo, "PEDIDO", 55, 6, 20, normal)->name = QStringLiteral("ppDBPedidoRecibo");
    rotulo(recibo, QStringLiteral("ppLabelDataRecibo"), QStringLiteral("Data"), 140, 6, 10);
    Memo& recebemos = recibo.add<Memo>(QStringLiteral("ppMemoRecebemos"), QRectF(2, 10.5, W - 4, 6));
    recebemos.field = QStringLiteral("TEXTO_RECEBEMOS");
    recebemos.font = normal;
    // The band is hidden instead of removed, so the decision is made anew for each block. Blocks
    // before the last of a note have no TEXTO_RECEBEMOS and so print no receipt.
    recibo.beforePrint = [this](Band& b) { b.visible = reciboNaLinha_; };

    // The batches of the printed orders, on a page of their own when there are any.
    Band& resumo = r.body.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand5"), 12);
    // The batches have their own source, separate from the receipt lines, and are printed by a
    // subreport inside the summary band, after the last block. carregar decides whether that band
    // appears and whether it starts a new page.
    auto& sub = resumo.add<SubReport>(QStringLiteral("ppSubReportRastreabilidade"), QRectF(0, 0, W, 10));
    sub.body().dataSource = &rastreabilidade_;
    Band& gh = sub.body().addBand(BandKind::Title, QStringLiteral("ppGroupHeaderBand7"), 22);
    gh.add<ImageComponent>(QStringLiteral("ppImage1SbrCompRast"), QRectF(0, 0, 30, 15));
    Label& tituloRast = *rotulo(gh, QStringLiteral("ppLabelRastreabilidade"), QStringLiteral("Comprovante de entrega de mercadorias"), 34, 2, 120);
    tituloRast.font.setPointSizeF(12);
    rotulo(gh, QStringLiteral("ppLabelRecebi"), QStringLiteral("Recebi (emos) a Mercadoria em Perfeito Estado"), 34, 9, 120)->font = normal;
    const std::pair<const char*, double> colunasRast[] = {
        {"Cliente", 0}, {"Lote", 70}, {"Produto", 95}, {"Peso", 150}, {"Vl. Unit.", 166}, {"Valor", 182}};
    int k = 0;
    for (const auto& [t, x] : colunasRast)
        rotulo(gh, QStringLiteral("ppLabelRast%1").arg(++k), QString::fromUtf8(t), x, 17, 20);
    Band& dr = sub.body().addBand(BandKind::Detail, QStringLiteral("ppDetailBandRast"), 4.5);
    campo(dr, "CLIENTE", 0, 0, 69, normal);
    campo(dr, "LOTE", 70, 0, 24, normal);
    campo(dr, "PRODUTO", 95, 0, 54, normal);
    campo(dr, "PESO", 150, 0, 15, normal, HAlign::Right, QStringLiteral("#,0.000"));
    campo(dr, "VALOR_UNITARIO", 166, 0, 15, normal, HAlign::Right, QStringLiteral("#,0.00"));
    campo(dr, "VALOR", 182, 0, W - 182, normal, HAlign::Right, QStringLiteral("#,0.00"));
    gh.beforePrint = [this](Band&) {
        carregaLogoUmaVez(logoCarregado_, logoEmpresa, ppComprovante.find<report::ImageComponent>(QStringLiteral("ppImage1SbrCompRast")));
    };
    // Puts the state of a run back to its start. Without this a second print would keep the old
    // logo and could begin with the receipt decision of the previous run.
    r.beforePrint = [this](Report&) {
        logoCarregado_ = false;
        reciboNaLinha_ = false;
    };
    logoEmpresa = logoDaEmpresa;
}

// documento is the client's tax id, not the number of the note. A result such as "Recebemos de X
// (Y) a importância de R$ 1.234,50 referente à nota fiscal acima." refers to the note whose data
// stands higher up in the same receipt.
static QString textoRecebemos(const QString& cliente, const QString& documento, double valor)
{
    // the amount in the system's own format, which holds millions too
    return QStringLiteral("Recebemos de ") + cliente + QStringLiteral(" (") + documento + QStringLiteral(") a importância de ")
           + QStringLiteral("R$ ") + dinheiro(valor) + QStringLiteral(" referente à nota fiscal acima.");
}

// Turns blocks into print rows. For each block it reads the items, the due dates and, for the last
// block of a note, the totals; these shared values are copied into each item row, since the report
// sees one flat source. The rows are then written twice, once per copy. Batches come after the
// loop because their statement depends on the order numbers the loop has stored. The source is
// filled at the very end, once the receipt texts are final.
void RelatorioComprovante::carregar(const std::vector<BlocoComprovante>& blocos, db::Database* banco)
{
    linhas_.clear();
    // Stores the order of each note under key 13 for the traceability query. A note with three
    // blocks stores its order three times, which changes nothing because the query tests the key
    // with IN. Notes without an order are skipped, so no null gets in.
    Comando pedido(banco, {QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO)"),
                           QStringLiteral("SELECT 13, NS.SEQUENCIAL_PEDIDO FROM TALVO_MAT.NOTA_SAIDA NS"),
                           QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NS.SEQUENCIAL_PEDIDO IS NOT NULL")});
    Comando itens(banco, sqlComprovante());
    Comando titulos(banco, sqlComprovanteTitulos());
    Comando total(banco, sqlComprovanteTotal());
    for (const BlocoComprovante& b : blocos) {
        pedido.p("ID_NOTA_FISCAL")->SetAsFloat(b.idNotaFiscal);
        pedido.q.ExecSQL();
        itens.q.Close();
        itens.p("ID_NOTA_FISCAL")->SetAsFloat(b.idNotaFiscal);
        itens.p("INICIO")->SetAsInteger(b.inicio);
        itens.p("FIM")->SetAsInteger(b.fim);
        itens.q.Open();
        // The last block shows the totals and can carry the receipt; earlier blocks show dots to
        // say that the note goes on.
        const bool ultimo = b.quebra == b.quebraFinal;
        // Collects what all rows of this block have in common, to be merged into each of them
        // below.
        QVariantMap fim;
        titulos.q.Close();
        titulos.p("ID_NOTA_FISCAL")->SetAsFloat(b.idNotaFiscal);
        titulos.q.Open();
        QStringList t;
        // One line per receivable: number, due date and amount, such as "123/1  05/03/2024  R$
        // 1.500,00". The memo that prints it is 8 mm high.
        for (; !titulos.q.Eof(); titulos.q.Next())
            t << titulos.q.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString() + QStringLiteral("  ")
                     + titulos.q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Value().toDate().toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral("  R$ ") + dinheiro(titulos.q.FieldByName(QStringLiteral("VALOR"))->AsFloat());
        fim.insert(QStringLiteral("TITULOS"), t.join(QLatin1Char('\n')));
        if (ultimo) {
            total.q.Close();
            total.p("ID_NOTA_FISCAL")->SetAsFloat(b.idNotaFiscal);
            total.q.Open();
            // Kept as a number because it serves twice, as the printed total and inside the
            // receipt sentence, so the two cannot differ.
            const double valor = total.q.FieldByName(QStringLiteral("VALOR_TOTAL_GERAL"))->AsFloat();
            fim.insert(QStringLiteral("ROTULO_ITENS"), QStringLiteral("Itens"));
            fim.insert(QStringLiteral("ITENS"), total.q.FieldByName(QStringLiteral("ITENS"))->Value());
            fim.insert(QStringLiteral("VALOR_TOTAL_GERAL"), valor);
            fim.insert(QStringLiteral("PESO_TOTAL"), total.q.FieldByName(QStringLiteral("PESO_TOTAL"))->Value());
            fim.insert(QStringLiteral("VOLUMES_TOTAL"), total.q.FieldByName(QStringLiteral("VOLUMES_TOTAL"))->Value());
            if (imprimeReciboPagamento)
                fim.insert(QStringLiteral("TEXTO_RECEBEMOS"),
                           textoRecebemos(total.q.FieldByName(QStringLiteral("NOME_DEST"))->AsString(),
                                          total.q.FieldByName(QStringLiteral("CNPJ_DEST"))->AsString(), valor));
        } else {
            fim.insert(QStringLiteral("CONTINUA"), QStringLiteral("......"));
        }
        // The items are read once into memory because they are needed for two copies. A block
        // whose range holds no items produces no rows, and so no page.
        std::vector<QVariantMap> doBloco;
        for (; !itens.q.Eof(); itens.q.Next())
            doBloco.push_back(linha(itens.q));
        // Format 'f' with no decimals writes the id in full. The default format would shorten
        // 12345678 to 1.23457e+07, and different notes could then share a key and run together in
        // one group. Note 12345678, block 2, gives "12345678|2".
        const QString chave = QStringLiteral("%1|%2").arg(b.idNotaFiscal, 0, 'f', 0).arg(b.quebra);
        // All rows of the first copy come before those of the second. Groups break where the value
        // changes, so mixing the copies would start a new header at each line. The loop variable
        // is a copy on purpose, as each pass adds different values to the same items.
        for (int via = 1; via <= 2; ++via)
            for (QVariantMap l : doBloco) {
                // Merges the block's values into the row; on equal keys the block's value replaces
                // the item's.
                l.insert(fim);
                l.insert(QStringLiteral("BLOCO"), chave);
                // Contains the block key, as in "12345678|2|1", so the first copy of one block
                // also differs from the first copy of the next and the inner group breaks there
                // too.
                l.insert(QStringLiteral("COPIA"), chave + QStringLiteral("|%1").arg(via));
                l.insert(QStringLiteral("VIA"), via == 1 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via"));
                l.insert(QStringLiteral("QUEBRA"), b.quebra);
                l.insert(QStringLiteral("QUEBRA_FINAL"), b.quebraFinal);
                // the payment receipt once, under the second copy
                if (via == 1)
                    l.remove(QStringLiteral("TEXTO_RECEBEMOS"));
                linhas_.push_back(l);
            }
    }
    // Uses the same banco as the inserts above, so that the order numbers stored under key 13 can
    // be read back.
    const std::vector<QVariantMap> lotes = lerLinhas(sqlComprovanteRastreabilidade(), banco);
    carregarFonte(rastreabilidade_, kColunasRastreabilidade, lotes);
    report::Band* resumo = ppComprovante.body.band(report::BandKind::Summary);
    // Set in both directions on each load, because the object can be loaded again and the band
    // would otherwise keep the state of the previous data. Without batches neither the band nor
    // its extra page appears.
    resumo->visible = !lotes.empty();
    resumo->newPage = !lotes.empty();
    // the payment receipt only where no traceability page follows
    if (!lotes.empty())
        for (QVariantMap& l : linhas_)
            l.remove(QStringLiteral("TEXTO_RECEBEMOS"));
    // Comes after the receipt texts have been settled, because the source holds copies of the
    // values and would not notice later changes to linhas_.
    carregarFonte(dados_, kColunasComprovante, linhas_);
}

} // namespace talvo::edoc

/*
 * Turns the selected CT-e into the rows of their freight letters and runs the print. Each CT-e
 * that may print is stored under key 5 when its letter was printed before, or key 6 when it is
 * new, and one statement then reads either list back by its key. That statement also demands key
 * 1, so the selection must already be there and keys 5 and 6 must be filled before the lists are
 * read. Each record becomes a map from column name to value, completed with the letter number, the
 * note numbers and two address lines, and the letter core prints from those maps.
 */
#include "edoc/native/U_eDoc_Nativo_CTeCartaFrete.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

namespace talvo::edoc::nativo {

namespace {

// Columns of vehicle slot n. Every %1 takes the same number, so slot 2 yields
// E2.CODIGO_EQUIPAMENTO as CODIGO_VEICULO2. The aliases E, MK and CP exist only if juncaoVeiculo
// is added with the same n, and the trailing comma means another column has to follow.
QString veiculo(int n)
{
    const QString i = QString::number(n);
    // Without a brand row the first 30 characters of the equipment's description stand in for the
    // brand.
    return QStringLiteral("       E%1.CODIGO_EQUIPAMENTO CODIGO_VEICULO%1, NVL(MK%1.DESCRICAO, SUBSTR(E%1.DESCRICAO, 1, 30)) MARCA_VEICULO%1,"
                          " E%1.NUMERO_PLACA NUMERO_PLACA%1, CP%1.DESCRICAO CIDADE_PLACA%1, E%1.UF_PLACA UF_PLACA%1,")
        .arg(i);
}

// Joins behind the columns of veiculo(n). They are outer joins, so a trip with fewer than four
// vehicles keeps its letter and the unused slots come back null.
QString juncaoVeiculo(int n)
{
    return QStringLiteral("  LEFT JOIN TALVO_FRO.EQUIPAMENTO E%1 ON E%1.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO%1"
                          "  LEFT JOIN TALVO_FRO.MARCA MK%1 ON MK%1.CODIGO_MARCA = E%1.CODIGO_MARCA"
                          "  LEFT JOIN TALVO_FIN.CIDADE CP%1 ON CP%1.ID_CIDADE = E%1.ID_CIDADE_PLACA")
        .arg(n);
}

// The numbers of the CT-e's documents; a note by its key carries its number in the key.
QString notasDoCTe(double idCte, db::Database* banco)
{
    // Uses its own query object, so the caller can run it while still walking through its own
    // result.
    db::Query q;
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT D.NUMERO, D.NFE_CHAVE_ACESSO CHAVE_ACESSO FROM TALVO_FIS.CTE_DOCUMENTO D"),
                      QStringLiteral(" WHERE D.ID_CTE = :ID_CTE ORDER BY D.ID_CTE_DOCUMENTO")});
    q.ParamByName(QStringLiteral("ID_CTE"))->SetAsFloat(idCte);
    q.Open();
    QStringList numeros;
    for (; !q.Eof(); q.Next()) {
        const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString().trimmed();
        // In a 44-digit access key the note number is the nine digits after the first 25 (state 2,
        // year and month 4, CNPJ 14, model 2, series 3). Note 1234 therefore comes out as
        // 000001234, zeros kept, while a document with a key of another length gives NUMERO as
        // stored.
        numeros << (chave.length() == 44 ? chave.mid(25, 9) : q.FieldByName(QStringLiteral("NUMERO"))->AsString().trimmed());
    }
    // A CT-e without documents gives an empty text; otherwise the numbers follow the order of
    // ID_CTE_DOCUMENTO.
    return numeros.join(QLatin1Char(','));
}

} // namespace

// Copies the selection out of the query so that later steps no longer depend on its cursor. A null
// or closed query counts as an empty selection, which the print reports to the user.
std::vector<CTeCartaFreteSelecionado> ctesCartaFreteDaSelecao(db::Query* selecao)
{
    std::vector<CTeCartaFreteSelecionado> ctes;
    if (!selecao || !selecao->Active())
        return ctes;
    // Starts from the first record wherever the cursor stood, and leaves it at the end.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        CTeCartaFreteSelecionado c;
        c.id_cte = selecao->FieldByName(QStringLiteral("ID_CTE"))->AsFloat();
        c.numero_documento = selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        c.situacao = selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        c.forma_emissao = selecao->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger();
        c.emitente_id_entidade = selecao->FieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE"))->AsFloat();
        c.impressa = selecao->FieldByName(QStringLiteral("IMPRESSA"))->AsInteger() == 1;
        ctes.push_back(c);
    }
    return ctes;
}

// Gives one row per letter, not per CT-e: a CT-e with two letters comes back twice. The inner
// joins drop a CT-e that has no letter or no trip order. Driver and cargo are narrowed to the
// lowest id of the CT-e, because a second driver would otherwise double the letter.
QStringList sqlCartaFrete(int chave)
{
    QStringList sql{
        QStringLiteral("SELECT CF.SEQUENCIAL_CARTA_FRETE, C.ID_CTE, C.SERIE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.CHAVE_ACESSO,"),
        QStringLiteral("       C.DATA_EMISSAO, V.ID_CTE_VIAGEM, C.REGISTRO_CIOT,"),
        QStringLiteral("       NVL(VP.TOTAL_SUBCONTRATACAO, 0) TOTAL_SUBCONTRATACAO, NVL(VP.CARTA_FRETE_SEGURO_VALOR, 0) VALOR_SEGURO,"),
        QStringLiteral("       NVL(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) VALOR_PEDAGIO, NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) VALOR_INSS,"),
        QStringLiteral("       NVL(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0) VALOR_SISTSENAT, NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0) VALOR_IRRF,"),
        QStringLiteral("       (SELECT MAX(FU.NOME) FROM TALVO_RH.FUNCIONARIO FU WHERE FU.USERNAME = USER) FUNCINARIO,"),
        QStringLiteral("       EM.NOME EMITENTE_RAZAO_SOCIAL, EM.FANTASIA EMITENTE_NOME_FANTASIA, EM.CPF_CNPJ EMITENTE_CNPJ,"),
        QStringLiteral("       EM.RG_INSCRICAO EMITENTE_INSCRICAO_ESTADUAL, EM.ENDERECO EMITENTE_LOGRADOURO, EM.NUMERO EMITENTE_NUMERO,"),
        QStringLiteral("       EM.ENDERECO || ' - ' || EM.NUMERO EMITENTE_LOGRADOURO_NUMERO, EM.CEP EMITENTE_CEP, CEM.DESCRICAO EMITENTE_CIDADE,"),
        QStringLiteral("       EM.UF EMITENTE_UF, EM.CEP || ' - ' || CEM.DESCRICAO || ' - ' || EM.NUMERO EMITENTE_CEP_CIDADE_NUMERO,"),
        QStringLiteral("       C.TOMADOR_PAPEL, T.NOME TOMADOR_RAZAO_SOCIAL, T.FANTASIA TOMADOR_NOME_FANTASIA, T.CPF_CNPJ TOMADOR_CNPJ,"),
        QStringLiteral("       T.RG_INSCRICAO TOMADOR_INSCRICAO_ESTADUAL, T.ENDERECO || ' - ' || T.NUMERO TOMADOR_LOGRADOURO_COMPLETO,"),
        QStringLiteral("       T.CEP TOMADOR_CEP, CT.DESCRICAO TOMADOR_CIDADE, T.UF TOMADOR_UF,"),
        QStringLiteral("       NVL(ME.NOME, M.NOME) MOTORISTA_NOME, NVL(ME.CPF_CNPJ, M.CPF) MOTORISTA_CPF, ME.RG_INSCRICAO MOTORISTA_RG,"),
        QStringLiteral("       ME.FONE MOTORISTA_FONE, CME.DESCRICAO MOTORISTA_CIDADE, ME.UF MOTORISTA_UF, F.NUMERO_HABILITACAO MOTORISTA_HABILITACAO,"),
        QStringLiteral("       F.NUMERO_PIS, F.VENCIMENTO_HABILITACAO MOTORISTA_VENCIMENTO_HABILITACAO,"),
        QStringLiteral("       S.ID_ENTIDADE SUBCONTRATADO_ID_ENTIDADE, S.NOME SUBCONTRATADO_NOME,"),
        QStringLiteral("       S.ENDERECO || ' - ' || S.NUMERO SUBCONTRATADO_ENDERECO, CS.DESCRICAO SUBCONTRATADO_CIDADE, S.UF SUBCONTRATADO_UF,"),
        QStringLiteral("       S.FONE SUBCONTRATADO_FONE, S.CPF_CNPJ SUBCONTRATADO_CNPJ, S.RG_INSCRICAO SUBCONTRATADO_RG_INSCRICAO,"),
        QStringLiteral("       NVL(CF.VALOR_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,"),
        QStringLiteral("       EX.NOME EXPEDIDOR_NOME, EX.ENDERECO || ' - ' || EX.NUMERO EXPEDIDOR_ENDERECO,"),
        QStringLiteral("       RE.NOME RECEBEDOR_NOME, RE.ENDERECO || ' - ' || RE.NUMERO RECEBEDOR_ENDERECO,"),
        QStringLiteral("       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,"),
        QStringLiteral("       (SELECT MAX(CG.QUANTIDADE || ' ' || CG.TIPO_MEDIDA) FROM TALVO_FIS.CTE_CARGA CG WHERE CG.ID_CTE = C.ID_CTE"),
        QStringLiteral("           AND CG.ID_CTE_CARGA = (SELECT MIN(CG2.ID_CTE_CARGA) FROM TALVO_FIS.CTE_CARGA CG2 WHERE CG2.ID_CTE = C.ID_CTE)) QUANTIDADE,"),
        QStringLiteral("       C.VALOR_PRESTACAO_SERVICO_TOTAL, NVL(CF.VALOR_COMBINADO, 0) VALOR_COMBINADO,"),
        QStringLiteral("       CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA, CF.TIPO_TOLERANCIA,"),
    };
    // Each fragment ends in a comma, so the fixed columns must come before the loop and
    // OUTROS_DESCONTOS after it.
    for (int n = 1; n <= 4; ++n)
        sql << veiculo(n);
    // SALDO_RECEBER for a total of 5000 with INSS 100, SEST/SENAT 50, advance 1500, toll 200, IRRF
    // 75, insurance 25 and others 50 is 3000. Each NVL matters, since one null term would make the
    // whole balance null; the result may also go below zero. Further down, TOMADOR_PAPEL picks the
    // payer: 0 sender, 1 dispatcher, 2 receiver, 3 addressee, and any other value the entity in
    // TOMADOR_ID_ENTIDADE.
    sql << QStringLiteral("       NVL(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,")
        // Every deduction the driver copy lists comes off the balance, "Outros" as well.
        << QStringLiteral("       NVL(VP.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) - NVL(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0)")
        << QStringLiteral("       - NVL(CF.VALOR_ADIANTAMENTO, 0) - NVL(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) - NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0)")
        << QStringLiteral("       - NVL(VP.CARTA_FRETE_SEGURO_VALOR, 0) - NVL(CF.OUTROS_DESCONTOS, 0) SALDO_RECEBER")
        << QStringLiteral("  FROM TALVO_FIS.CTE C")
        << QStringLiteral("  JOIN TALVO_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE")
        << QStringLiteral("  JOIN TALVO_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO")
        << QStringLiteral("  JOIN TALVO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM")
        << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE S ON S.ID_ENTIDADE = CF.SUBCONTRATADO_ID_ENTIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_FIN.CIDADE CS ON CS.ID_CIDADE = S.ID_CIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_FIN.CIDADE CEM ON CEM.ID_CIDADE = EM.ID_CIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE T ON T.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE,")
        << QStringLiteral("       1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE)")
        << QStringLiteral("  LEFT JOIN TALVO_FIN.CIDADE CT ON CT.ID_CIDADE = T.ID_CIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE EX ON EX.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE RE ON RE.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_FIS.CTE_MOTORISTA M ON M.ID_CTE = C.ID_CTE")
        << QStringLiteral("       AND M.ID_CTE_MOTORISTA = (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM TALVO_FIS.CTE_MOTORISTA M2 WHERE M2.ID_CTE = C.ID_CTE)")
        << QStringLiteral("  LEFT JOIN TALVO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = M.CODIGO_FUNCIONARIO")
        << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE ME ON ME.ID_ENTIDADE = F.ID_ENTIDADE")
        << QStringLiteral("  LEFT JOIN TALVO_FIN.CIDADE CME ON CME.ID_CIDADE = ME.ID_CIDADE");
    // Must cover the same slots as the column loop above and come after the join of V, whose
    // CODIGO_VEICULO1 to 4 these joins use.
    for (int n = 1; n <= 4; ++n)
        sql << juncaoVeiculo(n);
    // A CT-e has to be under key 1 and under the requested key, so an entry of key 5 or 6 outside
    // the current selection yields nothing. A letter without a subcontractor passes the carrier
    // test, because its null id matches no carrier.
    sql << QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)")
        << QStringLiteral("   AND C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = %1)").arg(chave)
        // A letter to one of the company's own carriers is no subcontracting.
        << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_VEN.TRANSPORTADORA TR, TALVO_FIS.EMPRESA EP")
        << QStringLiteral("                    WHERE TR.ID_ENTIDADE = CF.SUBCONTRATADO_ID_ENTIDADE AND TR.CGC = EP.CNPJ)")
        << QStringLiteral(" ORDER BY C.NUMERO_CTE, CF.SEQUENCIAL_CARTA_FRETE");
    return sql;
}

// Runs the statement for one key and completes each record. The notes cost one more query per
// letter. An empty key gives an empty list.
std::vector<LinhaCartaFrete> lerCartasFrete(int chave, db::Database* banco)
{
    db::Query q;
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    q.SQL().setLines(sqlCartaFrete(chave));
    q.Open();
    std::vector<LinhaCartaFrete> linhas;
    for (; !q.Eof(); q.Next()) {
        LinhaCartaFrete l;
        // The names are put in upper case because the lookups below, by literal name, depend on
        // it.
        for (int i = 0; i < q.FieldCount(); ++i)
            l.insert(q.Fields()[i]->FieldName().toUpper(), q.Fields()[i]->Value());
        // Built from the series and number of the CT-e, not from SEQUENCIAL_CARTA_FRETE, so two
        // letters of one CT-e pass the same arguments here.
        l.insert(QStringLiteral("NUMERO_CARTA_FRETE"),
                 numeroCartaFrete(l.value(QStringLiteral("SERIE")).toString(), l.value(QStringLiteral("NUMERO_DOCUMENTO")).toLongLong()));
        l.insert(QStringLiteral("NOTA_FISCAL"), notasDoCTe(l.value(QStringLiteral("ID_CTE")).toDouble(), banco));
        // "name - address" of the dispatcher and the receiver; nothing when the CT-e has none.
        for (const QString& papel : {QStringLiteral("EXPEDIDOR"), QStringLiteral("RECEBEDOR")}) {
            // The address column already joins street and number, so name Alfa with Rua B and 10
            // reads "Alfa - Rua B - 10".
            const QString nome = l.value(papel + QStringLiteral("_NOME")).toString();
            l.insert(papel, nome.isEmpty() ? QString() : nome + QStringLiteral(" - ") + l.value(papel + QStringLiteral("_ENDERECO")).toString());
        }
        linhas.push_back(l);
    }
    return linhas;
}

CartaFreteNativa::CartaFreteNativa(BancoCartaFrete& banco, RelatorioCartaFrete& relatorio, db::Database* db)
    : carta(banco, relatorio), db_(db)
{
}

// Sorts the selection into new and already printed letters, then prints the new ones before the
// second copies. The flag p_imprimir goes unchanged to both.
void CartaFreteNativa::imprimeCartaFrete(bool p_imprimir)
{
    // Turns the buttons back on however the method ends, the early exit on an empty selection
    // included. The callback must not throw here, because an exception leaving a destructor ends
    // the program.
    struct Botoes {
        CartaFreteNativa& c;
        ~Botoes()
        {
            if (c.habilitaBotoes)
                c.habilitaBotoes(true, false);
        }
    } botoes{*this};
    // Empties both keys first, so that the CT-e of an earlier print cannot come back in this one.
    // Key 1 is left alone.
    frame::LimpaClausulaIn(5);
    frame::LimpaClausulaIn(6);
    if (habilitaBotoes)
        habilitaBotoes(false, false);
    // An unset callback is handled like an empty selection: warning, then exit.
    const std::vector<CTeCartaFreteSelecionado> selecao = selecionarCTe ? selecionarCTe() : std::vector<CTeCartaFreteSelecionado>();
    if (selecao.empty()) {
        avisar(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        ui::Abort();
    }
    for (const CTeCartaFreteSelecionado& c : selecao) {
        // A CT-e in contingency may give its letter before the authority answers.
        if (c.situacao != QLatin1String("A") && c.forma_emissao == 1) {
            // Only a CT-e with emission form 1 needs status A. One that fails is reported and
            // skipped while the rest go on; if all fail, both lists are simply empty.
            avisar(QStringLiteral("O CT-e ") + c.numero_documento
                   + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."));
            continue;
        }
        // Each selected row goes under one key only, which keeps a letter from printing both as
        // new and as a second copy.
        frame::InsereClausulaIn(c.impressa ? 5 : 6, c.id_cte);
    }
    // One issuer serves the whole print, taken from the last row of the selection even if that
    // CT-e was skipped. The exit on an empty selection is what makes back() valid.
    carta.emitenteIdEntidade = selecao.back().emitente_id_entidade;
    // Both lists are loaded before anything prints, so a letter recorded as issued by the first
    // step is not picked up again as a second copy by the next.
    carta.Q_CartaFreteImpressa = lerCartasFrete(5, db_);
    carta.Q_CartaFrete = lerCartasFrete(6, db_);
    carta.imprimeCartasNovas(p_imprimir);
    carta.reimprimeCartaFrete(p_imprimir);
}

// Does not read the selection again. The core object still holds the lists and the issuer that the
// last imprimeCartaFrete on this object left in it.
void CartaFreteNativa::geraNotaEntradaCartaFrete()
{
    carta.geraNotaEntradaCartaFrete();
}

} // namespace talvo::edoc::nativo

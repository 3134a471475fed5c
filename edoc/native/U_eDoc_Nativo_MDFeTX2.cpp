/*
 * Turns one road manifest into TX2 text, a list of lines in which each group stands between an
 * incluir line and a salvar line. The SQL sits in a table looked up by query name, and the column
 * aliases carry the tag names. The method grupo runs one such query and writes a block per row,
 * while the small montar methods choose query, markers and parameters. The method montarTX2MDFe
 * drives them: hash, header, groups in a fixed order, then a copy stored on the manifest. Columns
 * that depend on a technical note are switched by NT parameters bound as 1 or 0.
 */
#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/U_eDocTX2.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "frame/U_DataModule_Library.h"

#include <QHash>



namespace talvo::edoc {

namespace {

// A value with a point as decimal separator, as the layout reads it.
QString dec(const QString& expr, const QString& formato)
{
    // REPLACE covers a session whose decimal separator is a comma, and TRIM drops the leading
    // blanks that a mask without fm produces. With the mask fm999999990.00 the value 1234.5
    // becomes 1234.50. A number with more integer digits than the mask comes back from Oracle as #
    // signs, so the mask sets the largest value. Both arguments are filled in one pass, so text
    // inside the expression is not taken for a placeholder.
    return QStringLiteral("TRIM(REPLACE(TO_CHAR(%1, '%2'), ',', '.'))").arg(expr, formato);
}

// Builds a count column in which zero and null both come out as NULL, while 12 comes out as the
// text 12. The label becomes the column alias.
QString quantidade(const QString& coluna, const QString& rotulo)
{
    return QStringLiteral("CASE WHEN NVL(V.%1, 0) = 0 THEN NULL ELSE TRIM(REPLACE(TO_CHAR(V.%1), ',', '.')) END %2").arg(coluna, rotulo);
}

// Owner fields of a vehicle: none unless it has another owner.
QString proprietario(int n, const QStringList& rotulos)
{
    // The prefix selects the vehicle's columns, so n = 2 gives V.VEICULO2_. The list of labels
    // must hold seven names in the order used below: CPF, CNPJ, RNTRC, name, IE, UF and owner
    // type.
    const QString v = QStringLiteral("V.VEICULO%1_").arg(n);
    // Despite its name, this condition is true when the vehicle has no other owner, since a null
    // flag counts as zero. The fields below therefore return NULL on the THEN side.
    const QString outro = QStringLiteral("NVL(%1OUTRO_PROPRIETARIO, 0) = 0").arg(v);
    auto campo = [&](const QString& expr, const QString& rotulo) {
        return QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END %3").arg(outro, expr, rotulo);
    };
    // The owner's document lands in the first or the second column according to type F or J, and
    // the other one stays NULL. LPAD brings the registration to eight characters, so 1234567
    // becomes 01234567; a longer value is cut to eight.
    return QStringList{
        campo(QStringLiteral("CASE WHEN %1PROPRIETARIO_TIPO = 'F' THEN %1PROPRIETARIO_CPF_CNPJ END").arg(v), rotulos[0]),
        campo(QStringLiteral("CASE WHEN %1PROPRIETARIO_TIPO = 'J' THEN %1PROPRIETARIO_CPF_CNPJ END").arg(v), rotulos[1]),
        campo(QStringLiteral("LPAD(%1PROPRIETARIO_RNTC, 8, '0')").arg(v), rotulos[2]),
        campo(v + QStringLiteral("PROPRIETARIO_NOME"), rotulos[3]),
        campo(v + QStringLiteral("PROPRIETARIO_IE"), rotulos[4]),
        campo(v + QStringLiteral("PROPRIETARIO_UF"), rotulos[5]),
        campo(QStringLiteral("'2'"), rotulos[6]),
    }.join(QStringLiteral(", "));
}

// Builds the SELECT for one trailer, giving a row when that vehicle has a code. The number n
// closes the column list as ORDEM, which is both the unwritten key and the sort column of the
// union that joins the trailers. The first arg call fills %1 and %2 together, leaving %3 for the
// number, so the owner text must not contain a percent placeholder.
QString reboque(int n)
{
    const QString v = QStringLiteral("V.VEICULO%1_").arg(n);
    return QStringLiteral("SELECT %1CODIGO cInt_rodo_16, %1PLACA placa_rodo_17, %1TARA tara_rodo_18, %1CAPACIDADEKG capKG_rodo_19, "
                          "%1CAPACIDADEM3 capM3_rodo_20, %2, %1TIPO_CARROCERIA tpCar_rodo_43, %1UF UF_rodo_44, %3 ORDEM "
                          "FROM TALVO_FIS.V_MDFE V WHERE V.ID_MDFE = :ID_MDFE AND %1CODIGO IS NOT NULL")
        .arg(v,
             proprietario(n, {QStringLiteral("CPF_rodo_37"), QStringLiteral("CNPJ_rodo_38"), QStringLiteral("RNTRC_rodo_22"),
                              QStringLiteral("xNome_rodo_39"), QStringLiteral("IE_rodo_40"), QStringLiteral("UF_rodo_41"),
                              QStringLiteral("tpProp_42")}))
        .arg(n);
}

// The table is built on the first call and then shared read-only. Each name here must match the
// one passed to grupo or sqlTagsMDFe, because a lookup that misses does not raise an error.
const QHash<QString, QString>& consultas()
{
    // The last column of every query is its key and is never written (campo chave sempre na ultima posicao).
    static const QHash<QString, QString> sql = [] {
        QHash<QString, QString> h;
        // The header query, with one row per manifest. Its second column must stay in place, since
        // montarTX2MDFe reads the access key from it by position. The join to the parameters is an
        // inner one, so a company without a parameter row yields no header. The gross weight gets
        // 0.0001 added before it is formatted with four decimals: 1500 goes out as 1500.0001, zero
        // as 0.0001, and null stays null. The emission time ends with the database session's time
        // zone, and manifest 123 has cMDF 00000123.
        h[QStringLiteral("Q_TagsMDFe")] = QStringList{
            QStringLiteral("SELECT '3.00' versao_2, 'MDFe' || V.CHAVE_ACESSO id_3, LPAD(V.EMITENTE_UF_CODIGO_IBGE, 2, '0') cUF_5,"),
            QStringLiteral(" V.TIPO_AMBIENTE tpAmb_6, V.TIPO_EMITENTE tpEmit_7,"),
            QStringLiteral(" CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 ELSE NULL END tpTransp_20,"),
            QStringLiteral(" LPAD(V.MODELO_CODIGO_DOCUMENTO, 2, '0') mod_8, V.SERIE serie_9, V.NUMERO_MDFE nMDF_10,"),
            QStringLiteral(" LPAD(V.ID_MDFE, 8, '0') cMDF_11, V.CHAVE_ACESSO_DIGITO cDV_12, V.MODALIDADE_TRANSPORTE modal_13,"),
            QStringLiteral(" TO_CHAR(V.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(V.DATA_EMISSAO, 'HH24:MI:SS') || SESSIONTIMEZONE dhEmi_14,"),
            QStringLiteral(" V.FORMA_EMISSAO tpEmis_15, V.PROCESSO_EMISSAO procEmi_16, V.PROCESSO_EMISSAO_VERSAO verProc_17,"),
            QStringLiteral(" V.UF_CARREGAMENTO_INICIAL UFIni_18, V.UF_DESCARREGAMENTO_FINAL UFFim_19,"),
            QStringLiteral(" V.EMITENTE_CNPJ CNPJ_26, V.EMITENTE_INSCRICAO_ESTADUAL IE_27, V.EMITENTE_RAZAO_SOCIAL xNome_28,"),
            QStringLiteral(" V.EMITENTE_NOME_FANTASIA xFant_29, V.EMITENTE_ENDERECO xLgr_31, V.EMITENTE_ENDERECO_NUMERO nro_32,"),
            QStringLiteral(" V.EMITENTE_COMPLEMENTO xCpl_33, V.EMITENTE_BAIRRO xBairro_34, LPAD(V.EMITENTE_MUNICIPIO_CODIGO, 7, '0') cMun_35,"),
            QStringLiteral(" V.EMITENTE_MUNICIPIO_NOME xMun_36, TALVO.SO_NUMERO(V.EMITENTE_CEP) CEP_37, V.EMITENTE_UF UF_38,"),
            QStringLiteral(" V.EMITENTE_FONE fone_39, V.EMITENTE_EMAIL email_40, V.PROCESSO_EMISSAO_VERSAO versaoModal_42,"),
            quantidade(QStringLiteral("TOTAL_QUANTIDADE_CTE"), QStringLiteral("qCTe_69")) + QStringLiteral(","),
            quantidade(QStringLiteral("TOTAL_QUANTIDADE_CT"), QStringLiteral("qCT_70")) + QStringLiteral(","),
            quantidade(QStringLiteral("TOTAL_QUANTIDADE_NFE"), QStringLiteral("qNFe_71")) + QStringLiteral(","),
            quantidade(QStringLiteral("TOTAL_QUANTIDADE_NF"), QStringLiteral("qNF_72")) + QStringLiteral(","),
            QStringLiteral(" ") + dec(QStringLiteral("V.TOTAL_VALOR_MERCADORIA_TRANSP"), QStringLiteral("fm999999990.00")) + QStringLiteral(" vCarga_73,"),
            QStringLiteral(" V.TOTAL_UNIDADE_MEDIDA_CARGA cUnid_74,"),
            QStringLiteral(" ") + dec(QStringLiteral("V.TOTAL_PESO_BRUTO_CARGA + 0.0001"), QStringLiteral("999999990.0000")) + QStringLiteral(" qCarga_75,"),
            QStringLiteral(" V.INFORMACAO_FISCO infAdFisco_79, V.INFORMACAO_COMPLEMENTAR infCpl_80,"),
            QStringLiteral(" LPAD(V.TIPO_CARGA, 2, '0') tpCarga_200, V.PRODUTO_PREDOMINANTE xProd_201, V.CEAN cEAN_202,"),
            QStringLiteral(" TALVO.SO_NUMERO(C.CODIGO_NCM) NCM_203,"),
            QStringLiteral(" TALVO.SO_NUMERO(V.CEP_INICIAL) CEP_204, TALVO.SO_NUMERO(V.CEP_FINAL) CEP_207,"),
            QStringLiteral(" PNFE.CNPJ_RESP_TECNICO CNPJ_179, PNFE.CONTATO_RESP_TECNICO XCONTATO_180, PNFE.EMAIL_RESP_TECNICO EMAIL_181,"),
            QStringLiteral(" PNFE.FONE_RESP_TECNICO FONE_182,"),
            QStringLiteral(" CASE WHEN NVL(PNFE.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN PNFE.ID_CSRT_RESP_TECNICO ELSE NULL END idCSRT_183,"),
            QStringLiteral(" CASE WHEN NVL(PNFE.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN :hashCSRT ELSE NULL END hashCSRT_184,"),
            QStringLiteral(" V.ID_MDFE"),
            QStringLiteral("FROM TALVO_FIS.V_MDFE V"),
            QStringLiteral(" JOIN TALVO_NFE.PARAMETROS PNFE ON PNFE.CODIGO_EMPRESA = V.CODIGO_EMPRESA"),
            QStringLiteral(" LEFT JOIN TALVO_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = V.ID_CLASSIFICACAO_FISCAL"),
            QStringLiteral("WHERE V.ID_MDFE = :ID_MDFE"),
        }.join(QLatin1Char('\n'));
        // DISTINCT merges loading places that share a municipality, so two places in one town give
        // a single block. The key is the manifest id, equal on all rows, and therefore does not
        // undo the merging.
        h[QStringLiteral("Q_TagsMDFeMunicipioCarregamento")] =
            QStringLiteral("SELECT DISTINCT LPAD(L.MUNICIPIO_CODIGO, 7, '0') cMunCarrega_21, SUBSTR(L.MUNICIPIO_NOME, 1, 60) xMunCarrega_22,"
                           " L.ID_MDFE FROM TALVO_FIS.MDFE_LOCAL_CARREGAMENTO L WHERE L.ID_MDFE = :ID_MDFE ORDER BY 1, 2");
        // Sorting by the row id keeps the states in the order of their records; an alphabetical
        // sort would change the route.
        h[QStringLiteral("Q_TagsMDFePercurso")] =
            QStringLiteral("SELECT P.UF UFPer_24, P.ID_MDFE_UF_PERCURSO FROM TALVO_FIS.MDFE_UF_PERCURSO P WHERE P.ID_MDFE = :ID_MDFE"
                           " ORDER BY P.ID_MDFE_UF_PERCURSO");
        // One row per municipality code found among the manifest's documents. MAX picks a single
        // description when several city rows share a code. The code appears twice because the
        // first copy is written and read by montarInfMunDescarga, while the last is the key
        // column.
        h[QStringLiteral("Q_TagsMunicipioDescarga")] =
            QStringLiteral("SELECT C.CODIGO_MUNICIPIO_IBGE cMunDescarga_46, MAX(C.DESCRICAO) xMunDescarga_47, C.CODIGO_MUNICIPIO_IBGE CODIGO"
                           " FROM TALVO_FIS.MDFE_DOCUMENTO D JOIN TALVO_FIN.CIDADE C ON D.MUNICIPIO_DESCARREGAMENTO_ID = C.ID_CIDADE"
                           " WHERE D.ID_MDFE = :ID_MDFE GROUP BY C.CODIGO_MUNICIPIO_IBGE ORDER BY C.CODIGO_MUNICIPIO_IBGE");
        // Common ending of the four document queries. It uses the same city join as the
        // municipality query above, so a document appears under the municipality that it produced.
        // The type is 1 for CT-e, 2 for CT, 3 for NF-e and 4 for NF. It has its own %1 and must be
        // filled before it is appended, or an arg call on the joined text would put one value in
        // both places.
        const QString doMunicipio = QStringLiteral(" JOIN TALVO_FIN.CIDADE C ON D.MUNICIPIO_DESCARREGAMENTO_ID = C.ID_CIDADE"
                                                   " WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"
                                                   " AND D.MODELO_TIPO = %1 ORDER BY D.ID_MDFE_DOCUMENTO");
        // The key of the linked CT-e comes first, and the key stored on the document row serves
        // when there is no link. The left join keeps those unlinked documents in the result.
        h[QStringLiteral("Q_TagsMDFeCTe")] =
            QStringLiteral("SELECT NVL(T.CHAVE_ACESSO, D.CHAVE_ACESSO) chCTe_49, D.ID_MDFE_DOCUMENTO FROM TALVO_FIS.MDFE_DOCUMENTO D"
                           " LEFT JOIN TALVO_FIS.CTE T ON T.ID_CTE = D.ID_CTE") + doMunicipio.arg(1);
        h[QStringLiteral("Q_TagsMDFeCT")] =
            QStringLiteral("SELECT D.NUMERO_DOCUMENTO nCT_52, D.SERIE serie_53, TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_55,"
                           " %1 vCarga_56, D.ID_MDFE_DOCUMENTO FROM TALVO_FIS.MDFE_DOCUMENTO D")
                .arg(dec(QStringLiteral("D.VALOR_TOTAL_CARGA"), QStringLiteral("fm9999999999990.00"))) + doMunicipio.arg(2);
        // Takes the key as the CT-e query does. The second bar code is calculated for emission
        // form 5 and is NULL for the others, including documents with no linked invoice.
        h[QStringLiteral("Q_TagsMDFeNFe")] =
            QStringLiteral("SELECT NVL(N.CHAVE_ACESSO, D.CHAVE_ACESSO) chNFe_58,"
                           " CASE WHEN N.FORMA_EMISSAO = '5' THEN TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL) ELSE NULL END SegCodBarra_59,"
                           " D.ID_MDFE_DOCUMENTO FROM TALVO_FIS.MDFE_DOCUMENTO D"
                           " LEFT JOIN TALVO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL") + doMunicipio.arg(3);
        // The alias C in the column list is defined by the join inside doMunicipio, so this SELECT
        // is valid only with that ending appended.
        h[QStringLiteral("Q_TagsMDFeNF")] =
            QStringLiteral("SELECT D.EMITENTE_CNPJ CNPJ_61, C.UF UF_62, D.NUMERO_DOCUMENTO nNF_63, D.SERIE serie_64,"
                           " TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_65, %1 vNF_66, D.EMITENTE_PIN_SUFRAMA PIN_67,"
                           " D.ID_MDFE_DOCUMENTO FROM TALVO_FIS.MDFE_DOCUMENTO D")
                .arg(dec(QStringLiteral("D.VALOR_TOTAL_CARGA"), QStringLiteral("fm9999999999990.00"))) + doMunicipio.arg(4);
        h[QStringLiteral("Q_TagsMDFeLacre")] =
            QStringLiteral("SELECT L.LACRE nLacre_77, L.ID_MDFE_LACRE FROM TALVO_FIS.MDFE_LACRE L WHERE L.ID_MDFE = :ID_MDFE ORDER BY L.ID_MDFE_LACRE");
        // Vehicle 1 is the towing vehicle and its data goes in the road group itself, while
        // vehicles 2 to 4 come from the trailer query. The vehicle combination is stored on the
        // toll vouchers, so the highest value among them is taken, and it stays NULL while note
        // 2021.001 is not in force.
        h[QStringLiteral("Q_TagsMDFeModalRodoviario")] = QStringList{
            QStringLiteral("SELECT LPAD(V.RNTRC, 8, '0') RNTRC_rodo_2, V.VEICULO1_CODIGO cInt_rodo_5, V.VEICULO1_PLACA placa_rodo_6,"),
            QStringLiteral(" V.VEICULO1_TARA tara_rodo_7, V.VEICULO1_CAPACIDADEKG capKG_rodo_8, V.VEICULO1_CAPACIDADEM3 capM3_rodo_9,"),
            QStringLiteral(" ") + proprietario(1, {QStringLiteral("CPF_rodo_28"), QStringLiteral("CNPJ_rodo_29"), QStringLiteral("RNTRC_rodo_11"),
                                                   QStringLiteral("xNome_rodo_30"), QStringLiteral("IE_rodo_31"), QStringLiteral("UF_rodo_32"),
                                                   QStringLiteral("tpProp_33")}) + QStringLiteral(","),
            QStringLiteral(" V.VEICULO1_TIPO_RODADO tpRod_rodo_34, V.VEICULO1_TIPO_CARROCERIA tpCar_rodo_35, V.VEICULO1_UF UF_rodo_36,"),
            QStringLiteral(" CASE WHEN NVL(:NT_2021_001, 0) = 0 THEN NULL ELSE (SELECT LPAD(MAX(P.COMBINACAO_VEICULAR), 2, '0')"),
            QStringLiteral("   FROM TALVO_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = V.ID_MDFE) END CATEGCOMBVEIC_RODO_213,"),
            QStringLiteral(" V.ID_MDFE FROM TALVO_FIS.V_MDFE V WHERE V.ID_MDFE = :ID_MDFE"),
        }.join(QLatin1Char('\n'));
        // A CIOT counts when both its number and the responsible CNPJ are filled. The contractor
        // query repeats this pair of conditions, so a change here has to be made there too.
        h[QStringLiteral("Q_TagsMDFeCiotRodoviario")] =
            QStringLiteral("SELECT LPAD(C.REGISTRO_CIOT, 12, '0') CIOT_rodo_3, C.CNPJ_RESPONSAVEL_CIOT CNPJ_rodo_161, C.ID_MDFE_CIOT"
                           " FROM TALVO_FIS.MDFE_CIOT C WHERE C.ID_MDFE = :ID_MDFE AND C.REGISTRO_CIOT IS NOT NULL"
                           " AND C.CNPJ_RESPONSAVEL_CIOT IS NOT NULL ORDER BY C.ID_MDFE_CIOT");
        h[QStringLiteral("Q_TagsMDFeCondutor")] =
            QStringLiteral("SELECT M.NOME xNome_rodo_13, M.CPF CPF_rodo_14, M.ID_MDFE_MOTORISTA FROM TALVO_FIS.MDFE_MOTORISTA M"
                           " WHERE M.ID_MDFE = :ID_MDFE ORDER BY M.ID_MDFE_MOTORISTA");
        // Up to three rows, one for each of vehicles 2, 3 and 4 that has a code. The final ORDER
        // BY applies to the whole union, so a manifest with vehicles 2 and 4 gives two rows in
        // that order.
        h[QStringLiteral("Q_TagsMDFeReboque")] = reboque(2) + QStringLiteral("\nUNION ALL ") + reboque(3) + QStringLiteral("\nUNION ALL ")
            + reboque(4) + QStringLiteral("\nORDER BY ORDEM");
        // The voucher type depends on note 2021.001; the other columns go out whatever the note's
        // state.
        h[QStringLiteral("Q_TagsMDFeValePedagio")] =
            QStringLiteral("SELECT P.VALE_PEDAGIO_FORNECEDOR_CNPJ CNPJForn_rodo_25, P.VALE_PEDAGIO_RESPONSAVEL_CNPJ CNPJPg_rodo_26,"
                           " P.VALE_PEDAGIO_NUM_COMPROVANTE nCompra_rodo_27, %1 vValePed_rodo_71,"
                           " CASE WHEN NVL(:NT_2021_001, 0) = 0 THEN NULL ELSE P.TIPO END tpValePed_rodo_212, P.ID_MDFE_VALE_PEDAGIO"
                           " FROM TALVO_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_VALE_PEDAGIO")
                .arg(dec(QStringLiteral("P.VALOR"), QStringLiteral("fm999999990.00")));
        // Contractors are left out altogether when the manifest has a complete CIOT or at least
        // one toll voucher. With two contractors and one voucher, for instance, the result is
        // empty and no contractor block is written. The contract number and its value also wait
        // for note 2022.001.
        h[QStringLiteral("Q_TagsMDFeContratante")] =
            QStringLiteral("SELECT C.CPF_CONTRATANTE CPF_rodo_172, C.CNPJ_CONTRATANTE CNPJ_rodo_173, C.NOME_CONTRATANTE xNome_210,"
                           " C.ID_ESTRANGEIRO idEstrangeiro_211,"
                           " CASE WHEN NVL(:NT_2022_001, 0) = 1 THEN C.NUMERO_CONTRATO ELSE NULL END NroContrato_219,"
                           " CASE WHEN NVL(:NT_2022_001, 0) = 1 THEN %1 ELSE NULL END vContratoGlobal_220, C.ID_MDFE_CONTRATANTE"
                           " FROM TALVO_FIS.MDFE_CONTRATANTE C WHERE C.ID_MDFE = :ID_MDFE"
                           " AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.MDFE_CIOT X WHERE X.ID_MDFE = C.ID_MDFE"
                           "   AND X.REGISTRO_CIOT IS NOT NULL AND X.CNPJ_RESPONSAVEL_CIOT IS NOT NULL)"
                           " AND NOT EXISTS (SELECT 1 FROM TALVO_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = C.ID_MDFE)"
                           " ORDER BY C.ID_MDFE_CONTRATANTE")
                .arg(dec(QStringLiteral("C.VALOR_GLOBAL_CONTRATO"), QStringLiteral("FM99999999990.00")));
        // The stored codes 4 and 5 are turned into 1 and 2, the other codes pass unchanged. The
        // insurance id must remain the last column, because montarSeguro uses it to find the
        // endorsements.
        h[QStringLiteral("Q_TagsMDFeSeguro")] =
            QStringLiteral("SELECT CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE S.RESPONSAVEL_SEGURO END respSeg_153,"
                           " S.CNPJ_RESPONSAVEL CNPJ_154, S.NOME_SEGURADORA xSeg_156, S.CNPJ_SEGURADORA CNPJ_157, S.NUMERO_APOLICE nApol_158,"
                           " S.ID_MDFE_SEGURO FROM TALVO_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO");
        // Searches by insurance, not by manifest. A number made of blanks counts as missing, since
        // Oracle's TRIM turns it into null.
        h[QStringLiteral("Q_TagsMDFeAverbacao")] =
            QStringLiteral("SELECT A.NUMERO_AVERBACAO nAver_159, A.ID_MDFE_SEGURO FROM TALVO_FIS.MDFE_SEGURO_AVERBACAO A"
                           " WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO AND TRIM(A.NUMERO_AVERBACAO) IS NOT NULL"
                           " ORDER BY A.ID_MDFE_SEGURO_AVERBACAO");
        // Condition that note 2021.001 is in force, inserted into several columns of the payment
        // query. A null parameter reads as not in force.
        const QString nt1 = QStringLiteral("NVL(:NT_2021_001, 0) = 1");
        // The payer's document goes to the CPF, CNPJ or foreign id column by entity type F, J or
        // E. With note 2021.001 in force and a Pix key present, the key is sent and the bank,
        // branch and IPEF columns become NULL; without the note the Pix column is NULL and the
        // bank data goes out even if a key is stored. The advance needs both note 2021.002 and
        // payment type 1. The left join keeps a payment whose payer is not found.
        h[QStringLiteral("Q_TagsMDFeInfPag")] = QStringList{
            QStringLiteral("SELECT ENT.NOME xnome_185,"),
            QStringLiteral(" CASE WHEN ENT.TIPO_ENTIDADE = 'F' THEN ENT.CPF_CNPJ ELSE NULL END CPF_186,"),
            QStringLiteral(" CASE WHEN ENT.TIPO_ENTIDADE = 'J' THEN ENT.CPF_CNPJ ELSE NULL END CNPJ_187,"),
            QStringLiteral(" CASE WHEN ENT.TIPO_ENTIDADE = 'E' THEN ENT.CPF_CNPJ ELSE NULL END idEstrangeiro_188,"),
            QStringLiteral(" ") + dec(QStringLiteral("NVL(PF.VALOR_CONTRATO, 0)"), QStringLiteral("FM99999999990.00")) + QStringLiteral(" vContrato_189,"),
            QStringLiteral(" CASE WHEN %1 AND PF.TRANSPORTE_ALTO_DESEMPENHO = 1 THEN PF.TRANSPORTE_ALTO_DESEMPENHO ELSE NULL END indAltoDesemp_214,").arg(nt1),
            QStringLiteral(" PF.TIPO_PAGAMENTO indPag_190,"),
            QStringLiteral(" CASE WHEN %1 THEN PF.CHAVE_PIX ELSE NULL END PIX_215,").arg(nt1),
            QStringLiteral(" CASE WHEN %1 AND PF.CHAVE_PIX IS NOT NULL THEN NULL ELSE LPAD(PF.CODIGO_BANCO, 3, '0') END codBanco_191,").arg(nt1),
            QStringLiteral(" CASE WHEN %1 AND PF.CHAVE_PIX IS NOT NULL THEN NULL ELSE PF.AGENCIA || PF.DIGITO_AGENCIA END codAgencia_192,").arg(nt1),
            QStringLiteral(" CASE WHEN %1 AND PF.CHAVE_PIX IS NOT NULL THEN NULL ELSE PF.CNPJ_EPEF END CNPJIPEF_193,").arg(nt1),
            QStringLiteral(" CASE WHEN NVL(:NT_2021_002, 0) = 1 AND NVL(PF.TIPO_PAGAMENTO, 0) = 1 THEN ")
                + dec(QStringLiteral("NVL(PF.VALOR_ADIANTAMENTO, 0)"), QStringLiteral("FM99999999990.00")) + QStringLiteral(" ELSE NULL END vAdiant_216,"),
            QStringLiteral(" CASE WHEN NVL(:NT_2022_001, 0) = 1 AND PF.PERMITE_ANTECIPAR_ADIANTAMENTO > 0"),
            QStringLiteral("      THEN PF.PERMITE_ANTECIPAR_ADIANTAMENTO ELSE NULL END indAntecipaAdiant_217,"),
            QStringLiteral(" CASE WHEN NVL(:NT_2022_001, 0) = 1 THEN NVL(PF.ANTECIPACAO_PARCELA, 0) ELSE NULL END tpAntecip_218,"),
            QStringLiteral(" PF.ID_MDFE_PAGAMENTO_FRETE"),
            QStringLiteral("FROM TALVO_FIS.MDFE_PAGAMENTO_FRETE PF JOIN TALVO_FIS.MDFE M ON M.ID_MDFE = PF.ID_MDFE"),
            QStringLiteral(" LEFT JOIN TALVO_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = PF.ID_RESPONSAVEL_PAGAMENTO"),
            QStringLiteral("WHERE PF.ID_MDFE = :ID_MDFE ORDER BY PF.ID_MDFE_PAGAMENTO_FRETE"),
        }.join(QLatin1Char('\n'));
        // Collects the components of all the manifest's freight payments. The join to the type
        // view is an inner one, so a component whose type is not listed there is dropped.
        h[QStringLiteral("Q_TagsMDFeComp")] =
            QStringLiteral("SELECT LPAD(C.TIPO_COMPONENTE, 2, '0') tpComp_194, %1 vComp_195, SUBSTR(T.DESCRICAO, 1, 60) xComp_196,"
                           " C.ID_MDFE_COMPONENTES_PAG_FRETE FROM TALVO_FIS.MDFE_COMPONENTES_PAG_FRETE C"
                           " JOIN TALVO_FIS.MDFE_PAGAMENTO_FRETE PF ON PF.ID_MDFE_PAGAMENTO_FRETE = C.ID_MDFE_PAGAMENTO_FRETE"
                           " JOIN TALVO_FIS.V_TIPO_COMPONENTE_FRETE T ON T.CODIGO = C.TIPO_COMPONENTE"
                           " WHERE PF.ID_MDFE = :ID_MDFE ORDER BY C.ID_MDFE_COMPONENTES_PAG_FRETE")
                .arg(dec(QStringLiteral("C.VALOR_COMPONENTE"), QStringLiteral("FM99999999990.00")));
        // Instalments are numbered by due date across the whole manifest, with the id deciding
        // between equal dates. Two payments with two instalments each give 001 to 004. The final
        // ORDER BY repeats the numbering order, so the blocks come out in sequence. Payments of a
        // type other than 1 contribute none.
        h[QStringLiteral("Q_TagsMDFeInfPrazo")] =
            QStringLiteral("SELECT LPAD(ROW_NUMBER() OVER (ORDER BY P.DATA_VENCIMENTO, P.ID_MDFE_PAGAMENTO_PRAZO), 3, '0') nParcela_197,"
                           " TO_CHAR(P.DATA_VENCIMENTO, 'YYYY-MM-DD') dVenc_198, %1 vParcela_199, P.ID_MDFE_PAGAMENTO_PRAZO"
                           " FROM TALVO_FIS.MDFE_PAGAMENTO_PRAZO P"
                           " JOIN TALVO_FIS.MDFE_PAGAMENTO_FRETE PF ON PF.ID_MDFE_PAGAMENTO_FRETE = P.ID_MDFE_PAGAMENTO_FRETE"
                           " WHERE PF.ID_MDFE = :ID_MDFE AND NVL(PF.TIPO_PAGAMENTO, 0) = 1"
                           " ORDER BY P.DATA_VENCIMENTO, P.ID_MDFE_PAGAMENTO_PRAZO")
                .arg(dec(QStringLiteral("P.VALOR_CONTRATO"), QStringLiteral("FM99999999990.00")));
        return h;
    }();
    return sql;
}

} // namespace

QString sqlTagsMDFe(const QString& nome)
{
    // An unknown name returns an empty string, so a misspelt query name shows up when the empty
    // statement is opened and not here.
    return consultas().value(nome);
}

// A null database selects the frame's default one. The builder keeps a plain pointer and does not
// own the connection, which must stay alive as long as the builder. The caption is kept for the
// technical note lookups.
MontadorTX2MDFe::MontadorTX2MDFe(db::Database* banco, QString ambienteCaption)
    : banco_(banco ? banco : &frame::Data_Base()), ambienteCaption_(std::move(ambienteCaption))
{
}

// Writes one block per row of the named query: the opening marker, the row's tags, whatever the
// nested callback adds, then the closing marker. Two seals therefore give two complete lacres
// blocks, and a query without rows adds nothing. The parameter names must match those in the SQL,
// but their order in the list does not matter.
void MontadorTX2MDFe::grupo(TMDFe& mdfe, const QString& consulta, const QString& inicio, const QString& fim,
                            const QList<Parametro>& parametros, const std::function<void(db::Query&)>& aninhado)
{
    db::Query q; // closed when the builder ends, also on failure
    q.SetDatabase(banco_);
    q.SQL().setLines({sqlTagsMDFe(consulta)});
    for (const Parametro& p : parametros)
        q.ParamByName(p.nome)->SetValue(p.valor);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        mdfe.MDFe << inicio;
        escreverTagsTX2(mdfe.MDFe, q);
        // Runs while the query is still on the current row, so the callback can read its fields,
        // and before the closing marker, so the child blocks land inside the parent. Nested calls
        // open a query object of their own and leave this cursor where it is.
        if (aninhado)
            aninhado(q);
        mdfe.MDFe << fim;
    }
}

namespace {
// Gives ids and flags a single variant type, a 64-bit integer, wherever they are bound.
QVariant inteiro(int v)
{
    return QVariant(qlonglong(v));
}
} // namespace

// The SQL compares the NT parameters with 0 and 1, so the answer is passed on as a number.
int MontadorTX2MDFe::nt(const QString& codigo, double versao, int idMdfe)
{
    return notaTecnicaVigente(codigo, versao, idMdfe) ? 1 : 0;
}

void MontadorTX2MDFe::montarInfMunCarrega(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeMunicipioCarregamento"), QStringLiteral("incluirinfMunCarrega"),
          QStringLiteral("salvarinfMunCarrega"), {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

void MontadorTX2MDFe::montarInfPercurso(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFePercurso"), QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// Writes a block for each unloading municipality, with the documents delivered there nested inside
// it. A town that receives one CT-e and two NF-e gets one infCTe and two infNFe blocks before its
// own closing marker.
void MontadorTX2MDFe::montarInfMunDescarga(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMunicipioDescarga"), QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}}, [&](db::Query& q) {
              // Position 0 is cMunDescarga, the value the document queries filter on; the first
              // column of the municipality query must not be moved.
              const int codigo = q.Fields()[0]->AsInteger();
              montarInfCTe(m, codigo);
              montarInfCT(m, codigo);
              montarInfNFe(m, codigo);
              montarInfNF(m, codigo);
          });
}

// Generates the four document methods, which differ only in query and group name. The name must be
// a string literal because it is joined to the prefix at compile time: infCTe yields incluirinfCTe
// and salvarinfCTe.
#define TALVO_MDFE_DOC(metodo, consulta, nome)                                                                        \
    void MontadorTX2MDFe::metodo(TMDFe& m, int codigoMunicipioIbge)                                                   \
    {                                                                                                                 \
        grupo(m, QStringLiteral(consulta), QStringLiteral("incluir" nome), QStringLiteral("salvar" nome),             \
              {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}, {QStringLiteral("CODIGO_MUNICIPIO_IBGE"), inteiro(codigoMunicipioIbge)}}); \
    }
TALVO_MDFE_DOC(montarInfCTe, "Q_TagsMDFeCTe", "infCTe")
TALVO_MDFE_DOC(montarInfCT, "Q_TagsMDFeCT", "infCT")
TALVO_MDFE_DOC(montarInfNFe, "Q_TagsMDFeNFe", "infNFe")
TALVO_MDFE_DOC(montarInfNF, "Q_TagsMDFeNF", "infNF")
#undef TALVO_MDFE_DOC

void MontadorTX2MDFe::montarLacres(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeLacre"), QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// The vehicle combination column depends on note 2021.001, whose state is looked up for this
// manifest first, as the query cannot be opened with that parameter unbound.
void MontadorTX2MDFe::montarRodo(TMDFe& m)
{
    const int nt1 = nt(QStringLiteral("2021.001"), 1.01, m.id_mdfe);
    grupo(m, QStringLiteral("Q_TagsMDFeModalRodoviario"), QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"),
          {{QStringLiteral("NT_2021_001"), inteiro(nt1)}, {QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// A manifest with no complete CIOT writes nothing here, which is one of the two conditions for
// montarInfContratante to write its blocks.
void MontadorTX2MDFe::montarInfCIOT(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeCiotRodoviario"), QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

void MontadorTX2MDFe::montarCondutor(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeCondutor"), QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

void MontadorTX2MDFe::montarVeicReboque(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeReboque"), QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// Writes one block per toll voucher. Any voucher found by this query also keeps the contractor
// group empty.
void MontadorTX2MDFe::montarDisp(TMDFe& m)
{
    const int nt1 = nt(QStringLiteral("2021.001"), 1.01, m.id_mdfe);
    grupo(m, QStringLiteral("Q_TagsMDFeValePedagio"), QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"),
          {{QStringLiteral("NT_2021_001"), inteiro(nt1)}, {QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// The variable nt3 stands for note 2022.001 here as in montarInfPag, although it is the only note
// this method needs.
void MontadorTX2MDFe::montarInfContratante(TMDFe& m)
{
    const int nt3 = nt(QStringLiteral("2022.001"), 1.00, m.id_mdfe);
    grupo(m, QStringLiteral("Q_TagsMDFeContratante"), QStringLiteral("INCLUIRINFCONTRATANTE"), QStringLiteral("SALVARINFCONTRATANTE"),
          {{QStringLiteral("NT_2022_001"), inteiro(nt3)}, {QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

void MontadorTX2MDFe::montarSeguro(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeSeguro"), QStringLiteral("incluirseg"), QStringLiteral("salvarseg"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}}, [&](db::Query& seguro) {
              // The insurance id is read as the last column, whatever the number of fields. A
              // column added after it in the query would make the endorsement search use the wrong
              // value.
              const int idSeguro = seguro.Fields()[seguro.FieldCount() - 1]->AsInteger();
              grupo(m, QStringLiteral("Q_TagsMDFeAverbacao"), QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"),
                    {{QStringLiteral("ID_MDFE_SEGURO"), inteiro(idSeguro)}});
          });
}

// All three notes affect this group, so each is looked up separately with its own version. They
// can come into force at different times, and one being active does not imply the others.
void MontadorTX2MDFe::montarInfPag(TMDFe& m)
{
    const int nt1 = nt(QStringLiteral("2021.001"), 1.01, m.id_mdfe);
    const int nt2 = nt(QStringLiteral("2021.002"), 1.02, m.id_mdfe);
    const int nt3 = nt(QStringLiteral("2022.001"), 1.00, m.id_mdfe);
    grupo(m, QStringLiteral("Q_TagsMDFeInfPag"), QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"),
          {{QStringLiteral("NT_2021_001"), inteiro(nt1)},
           {QStringLiteral("NT_2021_002"), inteiro(nt2)},
           {QStringLiteral("NT_2022_001"), inteiro(nt3)},
           {QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// Binds the manifest id, not a payment id: components follow as blocks of their own after the
// payment blocks and are not nested in them.
void MontadorTX2MDFe::montarComp(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeComp"), QStringLiteral("incluirComp"), QStringLiteral("salvarComp"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

void MontadorTX2MDFe::montarInfPrazo(TMDFe& m)
{
    grupo(m, QStringLiteral("Q_TagsMDFeInfPrazo"), QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"),
          {{QStringLiteral("ID_MDFE"), inteiro(m.id_mdfe)}});
}

// Returns false and leaves both outputs untouched when the manifest does not exist. A manifest
// without a model is reported as model 58.
bool MontadorTX2MDFe::empresaModeloMDFe(double idMdfe, double& empresa, QString& modelo)
{
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines({QStringLiteral("select t.codigo_empresa, nvl(t.modelo_codigo_documento, '58') modelo from talvo_fis.mdfe t WHERE t.id_mdfe = :p_id_mdfe")});
    q.ParamByName(QStringLiteral("p_id_mdfe"))->SetAsFloat(idMdfe);
    q.Open();
    if (q.Eof())
        return false;
    empresa = q.Fields()[0]->AsFloat();
    modelo = q.Fields()[1]->AsString();
    return true;
}

QDate MontadorTX2MDFe::vigenciaNotaTecnicaMDFe(const QString& codigo, double versao, double idMdfe)
{
    // The company and model lookup and the 01/01/2021 of an unknown manifest live in the shared services.
    return dataVigenciaNotaTecnica(codigo, versao, idMdfe, ambienteCaption_, banco_);
}

// The edoc:: qualifier is required, because inside the class the plain name finds this method and
// hides the free function. Caption and database come from the builder, so callers give just the
// note, its version and the manifest.
bool MontadorTX2MDFe::notaTecnicaVigente(const QString& codigo, double versao, double idMdfe)
{
    return edoc::notaTecnicaVigente(codigo, versao, idMdfe, ambienteCaption_, banco_);
}

QString MontadorTX2MDFe::hashDoManifesto(int idMdfe)
{
    // The manifest's own key with the company's CSRT code, read before the header opens.
    db::Query q;
    // Fields are read by position below: 0 is the access key, 1 the CSRT code and 2 the flag that
    // asks for the hash.
    q.SetDatabase(banco_);
    q.SQL().setLines({QStringLiteral("SELECT M.CHAVE_ACESSO, P.CODIGO_CSRT_RESP_TECNICO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA"
                                     " FROM TALVO_FIS.MDFE M JOIN TALVO_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA"
                                     " WHERE M.ID_MDFE = :ID_MDFE")});
    q.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(inteiro(idMdfe));
    q.Open();
    // An empty hash is returned when the manifest or its company parameters are not found, or when
    // the company does not send the hash. The header query tests the same flag and then gives NULL
    // instead of the bound text.
    if (q.Eof() || q.Fields()[2]->AsInteger() != 1)
        return QString();
    return hashCSRT(q.Fields()[1]->AsString(), q.Fields()[0]->AsString().trimmed());
}

// Fills both the text and the access key of the given manifest. A missing key raises ErroManager
// before the first line is written, and a failure in a later group leaves the text partly filled
// and skips the stored copy.
void MontadorTX2MDFe::montarTX2MDFe(TMDFe& mdfe, double idLote)
{
    // Starts from an empty list, since the groups only append; building the same manifest twice
    // would otherwise double its text.
    mdfe.MDFe = QStringList();
    const QString hash = hashDoManifesto(mdfe.id_mdfe);
    {
        db::Query cabecalho; // closed also when a group fails
        cabecalho.SetDatabase(banco_);
        cabecalho.SQL().setLines({sqlTagsMDFe(QStringLiteral("Q_TagsMDFe"))});
        cabecalho.ParamByName(QStringLiteral("hashCSRT"))->SetAsString(hash);
        cabecalho.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(inteiro(mdfe.id_mdfe));
        cabecalho.Open();
        // Position 1 is id_3, the text MDFe followed by the access key. A header without a row
        // gives an empty string.
        const QString id = cabecalho.Eof() ? QString() : cabecalho.Fields()[1]->AsString();
        // Skips the four letters of the prefix and takes the 44 characters of the key. In Oracle a
        // null key leaves just MDFe, so the result is empty and the check below stops the build in
        // that case as well as when no header was found.
        mdfe.chave_acesso = id.mid(4, 44);
        if (mdfe.chave_acesso.trimmed().isEmpty())
            throw ErroManager(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        // The batch number arrives as a double and is converted to an integer first. Formatted
        // directly, 1234567 would come out as 1.23457e+06; this way the line reads idLote=1234567.
        mdfe.MDFe << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(qint64(idLote))
                  << QStringLiteral("versao=3.00");
        escreverTagsTX2(mdfe.MDFe, cabecalho);
        // The header is closed before the groups begin, so they follow it as separate blocks. They
        // are appended in the order of the calls below, which is therefore the order of the text.
        mdfe.MDFe << QStringLiteral("salvarenviMDFe");
        montarInfMunCarrega(mdfe);
        montarInfPercurso(mdfe);
        montarInfMunDescarga(mdfe);
        montarLacres(mdfe);
        montarRodo(mdfe);
        montarInfCIOT(mdfe);
        montarCondutor(mdfe);
        montarVeicReboque(mdfe);
        montarDisp(mdfe);
        montarInfContratante(mdfe);
        montarSeguro(mdfe);
        montarInfPag(mdfe);
        montarComp(mdfe);
        montarInfPrazo(mdfe);
    }
    // Reached only when all the groups were written, and after the header query has been closed by
    // the end of the block.
    gravarTX2MDFe(mdfe);
}

// Stores the lines joined by CRLF in the manifest's row. The COMMIT inside the block ends the
// connection's current transaction, so other pending work on the same session is committed with
// it. Callers get no sign of a failure and must not rely on the stored copy being there.
void MontadorTX2MDFe::gravarTX2MDFe(const TMDFe& mdfe)
{
    try {
        db::Query q;
        q.SetDatabase(banco_);
        q.SQL().setLines({QStringLiteral("BEGIN UPDATE TALVO_FIS.MDFE SET ARQUIVO_TX2 = :TX2 WHERE ID_MDFE = :ID_MDFE; COMMIT; END;")});
        q.ParamByName(QStringLiteral("TX2"))->SetAsString(mdfe.MDFe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(inteiro(mdfe.id_mdfe));
        q.ExecSQL();
    } catch (...) {
        // The text still goes to the kit; only the copy on the manifest is lost.
    }
}

} // namespace talvo::edoc

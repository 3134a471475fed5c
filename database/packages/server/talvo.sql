-- TALVO's functions.

-- TALVO.SO_NUMERO: the digits of a text; null when none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.SO_NUMERO"(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- TALVO.SO_ALFANUMERICO: the digits and letters of a tax number, upper case; with a width,
-- a number of digits only left-padded with zeros to it (a text with letters never is); null
-- when none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.SO_ALFANUMERICO"(p_texto text, p_largura numeric DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN k IS NULL THEN NULL
              WHEN p_largura IS NOT NULL AND k ~ '^[0-9]+$' AND length(k) < p_largura THEN lpad(k, p_largura::int, '0')
              ELSE k END
    FROM (SELECT nullif(upper(regexp_replace(p_texto, '[^0-9A-Za-z]', '', 'g')), '') AS k) s
$$;

-- TALVO.POS: where a text first holds another (1 for the first character), 0 when it
-- does not; null when either is null.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.POS"(p_texto text, p_parte text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN nullif(p_texto, '') IS NULL OR nullif(p_parte, '') IS NULL THEN NULL
              ELSE strpos(p_texto, p_parte)::numeric END
$$;

-- TALVO.PERMISSAO_EMPRESA: 1 when the session's user may work with the company (one of
-- the user's rows of TALVO.USUARIO_EMPRESA, or any company when the user has none),
-- else 0. The rules of the view TALVO.EMPRESAS_PERMITIDAS. Worked for every company
-- at once; a company's is its row there (a statement that asks on each of its rows
-- for the company it reads joins the set once, "#set1": see talvo_fin.sql).
-- The permitted companies and the others apart, each with its value as a constant: a
-- list asking for "= 1" leaves out the second part when it is planned, instead of the
-- server guessing how many companies a worked value keeps (it guessed one in five, and
-- planned the list's joins for a fifth of its rows). The second part is the rule denied.
CREATE OR REPLACE FUNCTION talvo_pkg.empresas_permissao() RETURNS TABLE (empresa numeric, permitida numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT e."CODIGO_EMPRESA", 1::numeric
    FROM public."TALVO_FIS.EMPRESA" e
   WHERE EXISTS (SELECT 1 FROM public."TALVO.USUARIO_EMPRESA" u
                  WHERE u."USERNAME" = talvo_pkg.usuario() AND u."CODIGO_EMPRESA" = e."CODIGO_EMPRESA")
      OR NOT EXISTS (SELECT 1 FROM public."TALVO.USUARIO_EMPRESA" u WHERE u."USERNAME" = talvo_pkg.usuario())
  UNION ALL
  SELECT e."CODIGO_EMPRESA", 0::numeric
    FROM public."TALVO_FIS.EMPRESA" e
   WHERE NOT (EXISTS (SELECT 1 FROM public."TALVO.USUARIO_EMPRESA" u
                       WHERE u."USERNAME" = talvo_pkg.usuario() AND u."CODIGO_EMPRESA" = e."CODIGO_EMPRESA")
              OR NOT EXISTS (SELECT 1 FROM public."TALVO.USUARIO_EMPRESA" u WHERE u."USERNAME" = talvo_pkg.usuario()))
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.PERMISSAO_EMPRESA"(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce((SELECT p.permitida FROM talvo_pkg.empresas_permissao() p WHERE p.empresa = p_codigo_empresa LIMIT 1),
                  0)
$$;

-- a company not stored may not be used: the set answers for the stored ones
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.PERMISSAO_EMPRESA#set1"()
RETURNS TABLE ("TALVO_FIS.EMPRESA.CODIGO_EMPRESA" numeric, "V$" numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT p.empresa, p.permitida FROM talvo_pkg.empresas_permissao() p
$$;

-- TALVO.CODIGO_UF_IBGE: the IBGE code of a state, two digits; null for a state not
-- registered.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.CODIGO_UF_IBGE"(p_uf text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.preenche(trunc(e."CODIGO_IBGE")::text, 2, '0')
    FROM public."TALVO_MAT.ESTADO" e
   WHERE e."UF" = upper(btrim(p_uf))
   LIMIT 1
$$;

-- TALVO.COMPLETAR_IE: a state registration as the NF-e takes it: digits only, filled
-- with zeros to the length of the state's registrations; "ISENTO" (any case) and a
-- blank registration of a person give "ISENTO", a blank one of a company null.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.COMPLETAR_IE"(p_inscricao text, p_uf text, p_tipo_pessoa text)
RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  texto text := talvo_pkg.apara(coalesce(p_inscricao, ''));
  digitos text;
BEGIN
  IF upper(texto) = 'ISENTO' THEN
    RETURN 'ISENTO';
  END IF;
  digitos := talvo_pkg."TALVO.SO_NUMERO"(texto);
  IF digitos IS NULL THEN
    RETURN CASE WHEN upper(talvo_pkg.apara(coalesce(p_tipo_pessoa, ''))) = 'J' THEN NULL ELSE 'ISENTO' END;
  END IF;
  RETURN talvo_pkg.preenche(digitos,
                            CASE upper(talvo_pkg.apara(coalesce(p_uf, '')))
                              WHEN 'SP' THEN 12 WHEN 'MG' THEN 13 WHEN 'DF' THEN 13
                              WHEN 'RS' THEN 10 WHEN 'MT' THEN 11 ELSE 9 END,
                            '0');
END
$$;

-- TALVO.FORMATA_CNPJ: a tax number as printed: 12 to 14 digits as a CNPJ
-- "99.999.999/9999-99", up to 11 as a CPF "999.999.999-99"; a text without digits (or
-- with more than 14) as written.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.FORMATA_CNPJ"(p_cnpj text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  numero text := talvo_pkg.apara(p_cnpj);
  d text;
  c text;
BEGIN
  IF nullif(numero, '') IS NULL THEN
    RETURN NULL;
  END IF;
  d := coalesce(talvo_pkg."TALVO.SO_NUMERO"(numero), '');
  IF d = '' OR length(d) > 14 THEN
    RETURN numero;
  END IF;
  IF length(d) > 11 THEN
    c := lpad(d, 14, '0');
    RETURN substr(c, 1, 2) || '.' || substr(c, 3, 3) || '.' || substr(c, 6, 3) || '/' || substr(c, 9, 4)
           || '-' || substr(c, 13, 2);
  END IF;
  c := lpad(d, 11, '0');
  RETURN substr(c, 1, 3) || '.' || substr(c, 4, 3) || '.' || substr(c, 7, 3) || '-' || substr(c, 10, 2);
END
$$;

-- TALVO.RETIRA_ESPACOS_ENTER: the text without blanks, tabs and line breaks; null when
-- nothing else is left.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.RETIRA_ESPACOS_ENTER"(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT nullif(translate(p_texto, E' \t\r\n', ''), '')
$$;

-- 1 to 999 in Spanish words; with p_apocope "UN" and "VEINTIÚN" stand before a noun.
CREATE OR REPLACE FUNCTION talvo_pkg.espanhol_ate_mil(p_n bigint, p_apocope boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_unidades text[] := ARRAY['UNO', 'DOS', 'TRES', 'CUATRO', 'CINCO', 'SEIS', 'SIETE', 'OCHO', 'NUEVE', 'DIEZ',
                             'ONCE', 'DOCE', 'TRECE', 'CATORCE', 'QUINCE', 'DIECISÉIS', 'DIECISIETE', 'DIECIOCHO',
                             'DIECINUEVE', 'VEINTE', 'VEINTIUNO', 'VEINTIDÓS', 'VEINTITRÉS', 'VEINTICUATRO',
                             'VEINTICINCO', 'VEINTISÉIS', 'VEINTISIETE', 'VEINTIOCHO', 'VEINTINUEVE'];
  v_dezenas text[] := ARRAY['', '', 'TREINTA', 'CUARENTA', 'CINCUENTA', 'SESENTA', 'SETENTA', 'OCHENTA', 'NOVENTA'];
  v_centenas text[] := ARRAY['CIENTO', 'DOSCIENTOS', 'TRESCIENTOS', 'CUATROCIENTOS', 'QUINIENTOS', 'SEISCIENTOS',
                             'SETECIENTOS', 'OCHOCIENTOS', 'NOVECIENTOS'];
  v_resto integer := (p_n % 100)::integer;
  v_fim text := '';
  v_partes text[] := '{}';
BEGIN
  IF p_n = 100 THEN
    RETURN 'CIEN';
  END IF;
  IF p_n >= 100 THEN
    v_partes := v_partes || v_centenas[(p_n / 100)::integer];
  END IF;
  IF v_resto >= 30 THEN
    v_fim := v_dezenas[v_resto / 10];
    IF v_resto % 10 > 0 THEN
      v_fim := v_fim || ' Y ' || v_unidades[v_resto % 10];
    END IF;
  ELSIF v_resto > 0 THEN
    v_fim := v_unidades[v_resto];
  END IF;
  IF p_apocope AND v_resto % 10 = 1 AND v_resto <> 11 THEN
    IF v_fim LIKE '%VEINTIUNO' THEN
      v_fim := left(v_fim, length(v_fim) - 9) || 'VEINTIÚN';
    ELSIF v_fim LIKE '%UNO' THEN
      v_fim := left(v_fim, length(v_fim) - 1);
    END IF;
  END IF;
  IF v_fim <> '' THEN
    v_partes := v_partes || v_fim;
  END IF;
  RETURN array_to_string(v_partes, ' ');
END
$$;

-- A whole number in Spanish words.
CREATE OR REPLACE FUNCTION talvo_pkg.espanhol_inteiro(p_n bigint) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_milhoes bigint := p_n / 1000000;
  v_milhares bigint := p_n / 1000 % 1000;
  v_resto bigint := p_n % 1000;
  v_partes text[] := '{}';
BEGIN
  IF p_n = 0 THEN
    RETURN 'CERO';
  END IF;
  IF v_milhoes > 0 THEN
    v_partes := v_partes || CASE WHEN v_milhoes = 1 THEN 'UN MILLÓN'
                                 ELSE CASE WHEN v_milhoes < 1000 THEN talvo_pkg.espanhol_ate_mil(v_milhoes, true)
                                           ELSE talvo_pkg.espanhol_inteiro(v_milhoes) END || ' MILLONES' END;
  END IF;
  IF v_milhares > 0 THEN
    v_partes := v_partes || CASE WHEN v_milhares = 1 THEN 'MIL'
                                 ELSE talvo_pkg.espanhol_ate_mil(v_milhares, true) || ' MIL' END;
  END IF;
  IF v_resto > 0 THEN
    v_partes := v_partes || talvo_pkg.espanhol_ate_mil(v_resto, false);
  END IF;
  RETURN array_to_string(v_partes, ' ');
END
$$;

-- TALVO.EXTENSO_ESPANHOL: an amount in Spanish words, in capitals, " CON nn/100" for
-- the cents, then the name of the currency index when TALVO_FIN.INDICE holds it.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.EXTENSO_ESPANHOL"(p_valor numeric, p_indice numeric DEFAULT NULL)
RETURNS text LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  v_centavos bigint;
  v_texto text;
  v_moeda text;
BEGIN
  IF p_valor IS NULL THEN
    RETURN NULL;
  END IF;
  v_centavos := round(abs(p_valor) * 100)::bigint;
  v_texto := talvo_pkg.espanhol_inteiro(v_centavos / 100);
  IF v_centavos % 100 > 0 THEN
    v_texto := v_texto || ' CON ' || lpad((v_centavos % 100)::text, 2, '0') || '/100';
  END IF;
  -- an installation without the currency table gives the words alone
  IF p_indice IS NOT NULL AND to_regclass('public."TALVO_FIN.INDICE"') IS NOT NULL THEN
    EXECUTE 'SELECT i."DESCRICAO" FROM public."TALVO_FIN.INDICE" i WHERE i."CODIGO_INDICE" = $1 LIMIT 1'
       INTO v_moeda USING p_indice;
    IF v_moeda IS NOT NULL THEN
      v_texto := v_texto || ' ' || upper(talvo_pkg.apara(v_moeda));
    END IF;
  END IF;
  RETURN v_texto;
END
$$;

-- 1 to 999 in English words.
CREATE OR REPLACE FUNCTION talvo_pkg.ingles_ate_mil(p_n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_unidades text[] := ARRAY['ONE', 'TWO', 'THREE', 'FOUR', 'FIVE', 'SIX', 'SEVEN', 'EIGHT', 'NINE', 'TEN',
                             'ELEVEN', 'TWELVE', 'THIRTEEN', 'FOURTEEN', 'FIFTEEN', 'SIXTEEN', 'SEVENTEEN',
                             'EIGHTEEN', 'NINETEEN'];
  v_dezenas text[] := ARRAY['', 'TWENTY', 'THIRTY', 'FORTY', 'FIFTY', 'SIXTY', 'SEVENTY', 'EIGHTY', 'NINETY'];
  v_resto integer := p_n % 100;
  v_partes text[] := '{}';
BEGIN
  IF p_n >= 100 THEN
    v_partes := v_partes || (v_unidades[p_n / 100] || ' HUNDRED');
  END IF;
  IF v_resto >= 20 THEN
    v_partes := v_partes || (v_dezenas[v_resto / 10] || CASE WHEN v_resto % 10 > 0
                                                             THEN '-' || v_unidades[v_resto % 10] ELSE '' END);
  ELSIF v_resto > 0 THEN
    v_partes := v_partes || v_unidades[v_resto];
  END IF;
  RETURN array_to_string(v_partes, ' ');
END
$$;

-- TALVO.EXTENSO_INGLES: an amount in English words, in capitals, "... DOLLARS AND nn CENTS".
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.EXTENSO_INGLES"(p_valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_escalas text[] := ARRAY['', ' THOUSAND', ' MILLION', ' BILLION', ' TRILLION'];
  v_centavos bigint;
  v_dolares bigint;
  v_resto integer;
  v_grupo integer;
  v_partes text[] := '{}';
  v_texto text := '';
  i integer;
BEGIN
  IF p_valor IS NULL THEN
    RETURN NULL;
  END IF;
  v_centavos := round(abs(p_valor) * 100)::bigint;
  v_dolares := v_centavos / 100;
  v_resto := (v_centavos % 100)::integer;
  IF v_dolares > 0 OR v_resto = 0 THEN
    IF v_dolares = 0 THEN
      v_partes := v_partes || 'ZERO'::text;
    END IF;
    FOR i IN REVERSE 4 .. 0 LOOP
      v_grupo := ((v_dolares / (1000::bigint ^ i)::bigint) % 1000)::integer;
      IF v_grupo > 0 THEN
        v_partes := v_partes || (talvo_pkg.ingles_ate_mil(v_grupo) || v_escalas[i + 1]);
      END IF;
    END LOOP;
    v_texto := array_to_string(v_partes, ' ') || CASE WHEN v_dolares = 1 THEN ' DOLLAR' ELSE ' DOLLARS' END;
  END IF;
  IF v_resto > 0 THEN
    IF v_texto <> '' THEN
      v_texto := v_texto || ' AND ';
    END IF;
    v_texto := v_texto || talvo_pkg.ingles_ate_mil(v_resto) || CASE WHEN v_resto = 1 THEN ' CENT' ELSE ' CENTS' END;
  END IF;
  RETURN v_texto;
END
$$;

-- TALVO.FORMATA_CPF: a person's tax number as printed, "999.999.999-99", up to 11
-- digits filled with zeros; a text without digits (or with more than 11) as written.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.FORMATA_CPF"(p_cpf text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  numero text := talvo_pkg.apara(p_cpf);
  d text;
  c text;
BEGIN
  IF nullif(numero, '') IS NULL THEN
    RETURN NULL;
  END IF;
  d := coalesce(talvo_pkg."TALVO.SO_NUMERO"(numero), '');
  IF d = '' OR length(d) > 11 THEN
    RETURN numero;
  END IF;
  c := lpad(d, 11, '0');
  RETURN substr(c, 1, 3) || '.' || substr(c, 4, 3) || '.' || substr(c, 7, 3) || '-' || substr(c, 10, 2);
END
$$;

-- TALVO.FORMATA_RG_INSCRICAO: a state registration as printed: a company's takes its
-- state's mask ('9' a digit) when it has that many digits; a person's RG, "ISENTO" and
-- a registration of another length as written.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.FORMATA_RG_INSCRICAO"(p_inscricao text, p_tipo_pessoa text, p_uf text)
RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  escrita text := btrim(p_inscricao);
  mascara text;
  digitos text;
  saida text := '';
  proximo integer := 1;
  i integer;
BEGIN
  IF nullif(escrita, '') IS NULL THEN
    RETURN NULL;
  END IF;
  IF upper(btrim(coalesce(p_tipo_pessoa, ''))) = 'F' THEN
    RETURN escrita;
  END IF;
  mascara := CASE upper(btrim(coalesce(p_uf, '')))
    WHEN 'AC' THEN '99.999.999/999-99' WHEN 'AL' THEN '999999999' WHEN 'AM' THEN '99.999.999-9'
    WHEN 'AP' THEN '999999999' WHEN 'BA' THEN '999999-99' WHEN 'CE' THEN '99999999-9'
    WHEN 'DF' THEN '99999999999-99' WHEN 'ES' THEN '999999999' WHEN 'GO' THEN '99.999.999-9'
    WHEN 'MA' THEN '999999999' WHEN 'MG' THEN '999.999.999/9999' WHEN 'MS' THEN '99.999.999-9'
    WHEN 'MT' THEN '9999999999-9' WHEN 'PA' THEN '99-999999-9' WHEN 'PB' THEN '99999999-9'
    WHEN 'PE' THEN '9999999-99' WHEN 'PI' THEN '999999999' WHEN 'PR' THEN '99999999-99'
    WHEN 'RJ' THEN '99.999.99-9' WHEN 'RN' THEN '99.999.999-9' WHEN 'RO' THEN '9999999999999-9'
    WHEN 'RR' THEN '99999999-9' WHEN 'RS' THEN '999/9999999' WHEN 'SC' THEN '999.999.999'
    WHEN 'SE' THEN '999999999-9' WHEN 'SP' THEN '999.999.999.999' WHEN 'TO' THEN '99999999999' END;
  digitos := coalesce(talvo_pkg."TALVO.SO_NUMERO"(escrita), '');
  IF mascara IS NULL OR digitos = '' OR length(digitos) <> length(mascara) - length(replace(mascara, '9', '')) THEN
    RETURN escrita;
  END IF;
  FOR i IN 1 .. length(mascara) LOOP
    IF substr(mascara, i, 1) = '9' THEN
      saida := saida || substr(digitos, proximo, 1);
      proximo := proximo + 1;
    ELSE
      saida := saida || substr(mascara, i, 1);
    END IF;
  END LOOP;
  RETURN saida;
END
$$;

-- The same without a state: a company's registration as written too.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.FORMATA_RG_INSCRICAO"(p_inscricao text, p_tipo_pessoa text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg."TALVO.FORMATA_RG_INSCRICAO"(p_inscricao, p_tipo_pessoa, NULL)
$$;

-- 1 to 999 in Portuguese words.
CREATE OR REPLACE FUNCTION talvo_pkg.portugues_ate_mil(p_n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_unidades text[] := ARRAY['um', 'dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez', 'onze',
                             'doze', 'treze', 'quatorze', 'quinze', 'dezesseis', 'dezessete', 'dezoito', 'dezenove'];
  v_dezenas text[] := ARRAY['', 'vinte', 'trinta', 'quarenta', 'cinquenta', 'sessenta', 'setenta', 'oitenta', 'noventa'];
  v_centenas text[] := ARRAY['cento', 'duzentos', 'trezentos', 'quatrocentos', 'quinhentos', 'seiscentos', 'setecentos',
                             'oitocentos', 'novecentos'];
  v_resto integer := p_n % 100;
  v_partes text[] := '{}';
BEGIN
  IF p_n = 100 THEN
    RETURN 'cem';
  END IF;
  IF p_n >= 100 THEN
    v_partes := v_partes || v_centenas[p_n / 100];
  END IF;
  IF v_resto >= 20 THEN
    v_partes := v_partes || v_dezenas[v_resto / 10];
    IF v_resto % 10 > 0 THEN
      v_partes := v_partes || v_unidades[v_resto % 10];
    END IF;
  ELSIF v_resto > 0 THEN
    v_partes := v_partes || v_unidades[v_resto];
  END IF;
  RETURN array_to_string(v_partes, ' e ');
END
$$;

-- TALVO.EXTENSO: an amount of reais in Portuguese words, "mil e duzentos reais e
-- cinquenta centavos"; cents rounded half away from zero, a negative amount as its
-- absolute value. Between the groups an "e" only before a last one below a hundred or
-- of whole hundreds ("mil e cem", "mil duzentos e trinta"); "de reais" after whole
-- millions.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO.EXTENSO"(p_valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_escalas bigint[] := ARRAY[1000000000000, 1000000000, 1000000, 1000];
  v_um text[] := ARRAY['trilhão', 'bilhão', 'milhão', 'mil'];
  v_muitos text[] := ARRAY['trilhões', 'bilhões', 'milhões', 'mil'];
  v_centavos bigint;
  v_inteiro bigint;
  v_fracao integer;
  v_resto bigint;
  v_grupo integer;
  v_grupos text[] := '{}';
  v_ultimo text;
  v_texto text := '';
  i integer;
BEGIN
  IF p_valor IS NULL THEN
    RETURN NULL;
  END IF;
  v_centavos := round(abs(p_valor) * 100)::bigint;
  v_inteiro := v_centavos / 100;
  v_fracao := (v_centavos % 100)::integer;
  IF v_inteiro > 0 THEN
    v_resto := v_inteiro;
    FOR i IN 1 .. 4 LOOP
      v_grupo := (v_resto / v_escalas[i])::integer;
      v_resto := v_resto % v_escalas[i];
      IF v_grupo = 1 AND i = 4 THEN
        v_grupos := v_grupos || 'mil'::text;
      ELSIF v_grupo > 0 THEN
        v_grupos := v_grupos || (talvo_pkg.portugues_ate_mil(v_grupo) || ' '
                                 || CASE WHEN v_grupo = 1 THEN v_um[i] ELSE v_muitos[i] END);
      END IF;
    END LOOP;
    IF v_resto > 0 THEN
      v_ultimo := talvo_pkg.portugues_ate_mil(v_resto::integer);
      IF cardinality(v_grupos) > 0 AND (v_resto < 100 OR v_resto % 100 = 0) THEN
        v_texto := array_to_string(v_grupos, ' ') || ' e ' || v_ultimo;
      ELSE
        v_texto := array_to_string(v_grupos || v_ultimo, ' ');
      END IF;
    ELSE
      v_texto := array_to_string(v_grupos, ' ');
    END IF;
    v_texto := v_texto || CASE WHEN v_inteiro = 1 THEN ' real'
                               WHEN v_inteiro >= 1000000 AND v_inteiro % 1000000 = 0 THEN ' de reais'
                               ELSE ' reais' END;
  END IF;
  IF v_fracao > 0 THEN
    IF v_texto <> '' THEN
      v_texto := v_texto || ' e ';
    END IF;
    v_texto := v_texto || talvo_pkg.portugues_ate_mil(v_fracao) || CASE WHEN v_fracao = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  RETURN CASE WHEN v_texto = '' THEN 'zero reais' ELSE v_texto END;
END
$$;

-- Seed rows of the custom-field tests: three partners, two contacts, the
-- categories and properties of the partner table with their code lists,
-- and a test-only trigger that fails a value write on request.
INSERT INTO partner (code, company) VALUES (1, 'Alfa Nyomda'), (2, 'Béta Kft.'), (3, 'Gamma Bt.');
INSERT INTO nev (kod, partner, nev) VALUES (1, 2, 'Zsolt'), (2, 1, 'Anna');

INSERT INTO egym_kategoria (kod, nev, tabla, sorrend) VALUES
  (1, 'Általános', 'partner', 1), (2, 'Kereskedelem', 'partner', 2), (3, 'Kapcsolat', 'nev', 1);
SELECT setval('egym_kategoria_kod_seq', 10);

INSERT INTO egym_tulajdonsag (kod, nev, tipus, leiras, kotelezo, kateg_kod, sorrend) VALUES
  (1, 'Törzsvevő', 'bool', 'Rendszeres vevő', false, 1, 1),
  (2, 'Megjegyzés', 'str', 'Rövid szöveg', false, 1, 2),
  (3, 'Leírás', 'memo', NULL, false, 1, 3),
  (4, 'Dolgozók', 'int', NULL, false, 1, 4),
  (5, 'Hitelkeret', 'double', NULL, false, 2, 1),
  (6, 'Régió', 'lista1', NULL, false, 2, 2),
  (7, 'Szolgáltatások', 'listamulti', NULL, false, 2, 3),
  (8, 'Forrás', 'listaedit1', NULL, false, 2, 4),
  (9, 'Szint', 'lista1', NULL, false, 3, 1);
SELECT setval('egym_tulajdonsag_kod_seq', 20);

INSERT INTO egym_kodnev (kod, nev, prop_kod, sorrend) VALUES
  (1, 'Észak', 6, 1), (2, 'Dél', 6, 2),
  (3, 'Ofszet', 7, 1), (4, 'Digitális', 7, 2), (5, 'Kötészet', 7, 3), (7, 'Szita', 7, 4),
  (8, 'Weboldal', 8, 1), (9, 'Ajánlás', 8, 2),
  (10, 'Kezdő', 9, 1);
SELECT setval('egym_kodnev_kod_seq', 20);

-- Test only: a value write of ertek_int 666 fails, as a broken server would.
CREATE FUNCTION teszt_egym_hiba() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.ertek_int = 666 THEN
    RAISE EXCEPTION 'teszt hiba';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER teszt_egym_hiba BEFORE INSERT OR UPDATE ON egym_adat
  FOR EACH ROW EXECUTE FUNCTION teszt_egym_hiba();

-- Test only: every row statement on the values, in order.
CREATE TABLE teszt_egym_iras (sorszam serial, muvelet text, kapcsolt_kod integer, prop_kod integer);
CREATE FUNCTION teszt_egym_iras() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    INSERT INTO teszt_egym_iras (muvelet, kapcsolt_kod, prop_kod) VALUES (TG_OP, OLD.kapcsolt_kod, OLD.prop_kod);
    RETURN OLD;
  END IF;
  INSERT INTO teszt_egym_iras (muvelet, kapcsolt_kod, prop_kod) VALUES (TG_OP, NEW.kapcsolt_kod, NEW.prop_kod);
  RETURN NEW;
END $$;
CREATE TRIGGER teszt_egym_iras AFTER INSERT OR UPDATE OR DELETE ON egym_adat
  FOR EACH ROW EXECUTE FUNCTION teszt_egym_iras();

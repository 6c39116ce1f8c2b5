/*
 * Holds the storage for the register's action hooks, which the header only declares. Each one is a
 * std::function that starts out empty, and calling an empty one throws std::bad_function_call, so
 * a caller has to test the hook before using it.
 */
#include "stock/items/register/cikkekakciok.h"

namespace CikkekAkciok {

TAkcio UjCikkClick;
TAkcio CikkTorlesClick;
TAkcio UjFoKategClick;
TAkcio UjAlKategClick;
TAkcio KategModositClick;
TAkcio KategTorlesClick;
TAkcio FocsoportElszamolasiMod;

TAkcio CskKodMindenCsomagra;
TAkcio CikkAllapotModositas;
TAkcio CikkTiltas;
TAkcio CsomagTipusValtas;
TAkcio EgyebModositas;
TAkcio ErtekTipusModositas;
TAkcio SulyValtas;
TAkcio KapcsoltCikkModositas;

TAkcio NyitoErtekClick;
TAkcio FelhasznalhatoKeszlet;
TAkcio KulsoCikkszamKereses;
TAkcio HolVanACsomag;
TAkcio CsomagKereses;
TAkcio TekercsBeallitasok;
TAkcio SajatClick;
TAkcio SajatListaClick;
TAkcio TerhelesekClick;
TAkcio MozgasokClick;
TAkcio ModositasokClick;
TAkcio AzonositoClick;
TAkcio UzenetClick;
TAkcio VagolapraClick;
TAkcio KeszletRaktarankent;
TAkcio DzumKeszletOsszevetes;
TAkcio EgyszeruCsomaglista;
TAkcio CikkCsomagok;
TAkcio BontasClick;
TAkcio KiadasStornoClick;
TAkcio ImportClick;
TAkcio TesztelesClick;
TAkcio CsomagokMegtekintese;
TAkcio HelykodLekeres;
TAkcio MiACsomagkod;
TAkcio CsomagInfo;
TAkcio HelyiNyomtato;
TAkcio CimkePeldanyszam;
TAkcio KeszletElvarasok;

// Takes plain keys instead of a TCikkekAkcio, so it can be called without any register state at
// hand.
std::function<void(int, int)> Cikk_Tortenet_Megnyitas;

}  // namespace CikkekAkciok

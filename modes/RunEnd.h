#pragma once
// The saving steps the run's ends share, on the store of "Score_update".
class CoinsUpdate;

namespace modes {

// The saved "HighScore" (read with the run's Score as its default) raised to
// the Score when it is below it, with the store's `Congrates` shown. Returns
// whether it was raised.
bool SaveHighScore(CoinsUpdate& store);
// The run's coins added to the saved "TotalCoins" (default Totallcoins):
// Totallcoins, the save, Totallcoins3 read back and shown on `TotalCoinss`.
// NumberOfcoins keeps its value. The callers guard it with the store's
// `coincount`.
void BankRunCoins(CoinsUpdate& store);

}  // namespace modes

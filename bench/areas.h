#pragma once

// Each file adds the benchmarks of its area.
namespace miravune::bench {

void AddBlits();
void AddTransitions();
void AddScreen();
void AddScene();
void AddText();
void AddSound();
void AddMovie();
void AddFiles();
void AddRecords();
void AddGame();

}  // namespace miravune::bench

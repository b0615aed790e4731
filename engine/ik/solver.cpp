/*
 * Runs the solvers once a frame, in the inverse kinematics phase. A solver joins a roster when
 * enabled and leaves it when disabled. SolveAll first takes back the humanoids' corrections, then
 * leads the listed solvers through the passes in the order of kPasses.
 */
#include "engine/ik/solver.h"

#include "engine/animation/humanoid.h"
#include "engine/core/application.h"
#include "engine/core/roster.h"
#include "engine/ik/solver_switch.h"

namespace engine {
namespace {

constexpr SolvePass kPasses[] = {SolvePass::Targets, SolvePass::Trunk,   SolvePass::Gaze,   SolvePass::Kisses,
                                 SolvePass::Limbs,   SolvePass::Touches, SolvePass::Fingers};

bool IsSwitchedOff(const Solver* solver) {
    const auto* solverSwitch = solver->GetObject().Find<SolverSwitch>();
    return solverSwitch && !solverSwitch->IsEnabled();
}

class SolverSystem : public Trackable {
public:
    SolverSystem() {
        Application::OnPhase(FramePhase::InverseKinematics).Add(*this, &SolverSystem::SolveAll);
    }

private:
    void SolveAll() {
        for (Humanoid* humanoid : Roster<Humanoid>::All())
            Guarded(humanoid, [&] { humanoid->TakeBackCorrections(); });

        // This list is the loop's own, so a solver enabled or switched off during solving counts
        // from the next frame.
        std::vector<Solver*> solvers = Roster<Solver>::All();
        std::erase_if(solvers, IsSwitchedOff);
        for (SolvePass pass : kPasses)
            for (Solver* solver : solvers)
                if (solver->IsLive()) Guarded(solver, [&] { solver->Solve(pass); });
    }
};

}  // namespace

// The system must exist before a listed solver can be run.
void Solver::OnEnable() {
    RunState<SolverSystem>();
    Roster<Solver>::Add(*this);
}

void Solver::OnDisable() {
    Roster<Solver>::Remove(*this);
}

}  // namespace engine

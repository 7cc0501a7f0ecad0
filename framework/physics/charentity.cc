//------------------------------------------------------------------------------
//  physics/charentity.cc
//------------------------------------------------------------------------------
#include "physics/charentity.h"
#include "character/ncharacter2.h"
#include "physics/capsuleshape.h"
#include "physics/collidecategory.h"
#include "physics/filterset.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "physics/valuecheck.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
/// the shape tag of the character's shapes
const int CharShapeTag = 9;
/// the vertical speed per unit of height above the ground
const float GroundPull = 25.0f;
} // namespace

namespace Physics
{
// Drives a character's body through the frame and step hooks: before a frame's steps the body is
// put to sleep or woken, before a step the gap between wanted and actual velocity becomes a force,
// and after the frame the per-frame flags are cleared. Callers give and get transforms at the
// feet, while the body's origin sits radius plus hover higher, so SetTransform and GetTransform
// shift in opposite directions. The last ground contact is cached and shared by the ray probing
// and the height measurement. OnActivate builds the body, and OnDeactivate has to run before
// destruction. While a ragdoll is active the controller does nothing.
FrameworkImplementClass(Physics::CharEntity, Physics::Entity);

CharEntity::CharEntity() :
    groundContactValid(false),
    desiredVelocity(0.0f, 0.0f, 0.0f),
    lookatDirection(0.0f, 0.0f, 0.0f),
    movementLimit(0.0f),
    radius(0.3f),
    height(1.55f),
    hover(0.5f),
    halCharacter(nullptr),
    ragdollActive(false),
    firstFrame(true),
    stopping(true)
{
}

CharEntity::~CharEntity()
{
    // OnDeactivate clears baseBody, so destroying an entity that is still active trips this
    // assert.
    n_assert(this->baseBody == 0);
    this->SetCharacter(nullptr);
}

void
CharEntity::CreateDefaultComposite()
{
    Server* server = Server::Instance();
    this->defaultComposite = server->CreateComposite();
    this->defaultComposite->SetCollideCategory(Character);
    this->defaultComposite->SetCollideMask(GetCollideMaskForCategory(Character));

    this->baseBody = server->CreateRigidBody();
    this->baseBody->SetName("CharEntityBody");
    this->baseBody->SetAutoDamping(false);

    const int material = MaterialTable::StringToMaterialType("Character");
    const float r = this->radius;
    // The capsule is length plus 2r tall and starts hover above the feet. The defaults give 1.55 -
    // 0.6 - 0.5 = 0.45; the minimum of 0.01 keeps the length positive when the height is too small
    // for radius and hover.
    const float length = std::max(this->height - 2.0f * r - this->hover, 0.01f);
    matrix44 upright;
    // Capsules lie along z, so a quarter turn about x stands them up along y.
    upright.RotateX(std::numbers::pi_v<float> / 180.0f * 90.0f);
    matrix44 capsuleTransform = upright;
    // Raising it by half its length puts the lower hemisphere's centre on the body's origin. With
    // the defaults the capsule spans 0.5 to 1.55 above the feet.
    capsuleTransform.SetPosition(vector3(0.0f, length * 0.5f, 0.0f));
    Ptr<CapsuleShape> capsule = server->CreateCapsuleShape(capsuleTransform, material, r, length, CharShapeTag);
    capsule->SetCategoryBits(Character);
    capsule->SetCollideBits(GetCollideMaskForCategory(Character));
    matrix44 sphereTransform = upright;
    // Centres the sphere on the feet, 0.8 below the body's origin with the defaults.
    sphereTransform.SetPosition(vector3(0.0f, -(this->hover + r), 0.0f));
    Ptr<SphereShape> sphere = server->CreateSphereShape(sphereTransform, material, r, CharShapeTag);
    sphere->SetCategoryBits(TriggerProbe);
    sphere->SetCollideBits(GetCollideMaskForCategory(TriggerProbe));

    this->baseBody->BeginShapes(2);
    this->baseBody->AddShape(capsule);
    this->baseBody->AddShape(sphere);
    this->baseBody->EndShapes();
    this->defaultComposite->BeginBodies(1);
    this->defaultComposite->AddBody(this->baseBody);
    this->defaultComposite->EndBodies();

    this->aMotor = server->CreateAMotor();
    this->aMotor->SetBodies(this->baseBody, nullptr);
    // Zero velocity with a large maximum force on x and z resists tipping, while turning about y
    // stays free.
    this->aMotor->SetNumAxes(2);
    this->aMotor->AxisParams(0).axis = vector3(1.0f, 0.0f, 0.0f);
    this->aMotor->AxisParams(1).axis = vector3(0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 2; i++)
    {
        this->aMotor->AxisParams(i).velocity = 0.0f;
        this->aMotor->AxisParams(i).fMax = 100000.0f;
    }
    this->defaultComposite->BeginJoints(1);
    this->defaultComposite->AddJoint(this->aMotor);
    this->defaultComposite->EndJoints();
}

// An override hands its ragdoll over through SetRagdollComposite. It runs after the default
// composite is built, so baseBody already exists here.
void
CharEntity::CreateRagdollComposite()
{
}

void
CharEntity::OnActivate()
{
    n_assert(this->baseBody == 0);
    this->SetActive(true);
    this->CreateDefaultComposite();
    this->CreateRagdollComposite();
    this->AttachComposite(this->defaultComposite);
}

void
CharEntity::OnDeactivate()
{
    n_assert(this->baseBody != 0);
    n_assert(Server::Instance()->GetLevel());
    // The base class deactivates first, while the references below still hold the bodies and
    // joints. The null baseBody then lets OnActivate run again.
    Entity::OnDeactivate();
    this->baseBody = nullptr;
    this->aMotor = nullptr;
    this->defaultComposite = nullptr;
    this->ragdollComposite = nullptr;
    this->ragdollImpulse = nullptr;
    this->SetCharacter(nullptr);
}

void
CharEntity::OnFrameBefore()
{
    Entity::OnFrameBefore();
    if (!this->IsAttached() || this->ragdollActive)
    {
        return;
    }
    if (this->firstFrame)
    {
        this->PlaceOnFloor();
    }
    else if (this->desiredVelocity.Length() <= 1e-7f)
    {
        // Lets the step controller brake a body that gets woken again during this frame, even
        // though no movement is wanted.
        this->stopping = true;
        if (this->IsEnabled())
        {
            this->SetEnabled(false);
        }
    }
    else if (!this->IsEnabled())
    {
        this->SetEnabled(true);
    }
    dBodySetGravityMode(this->baseBody->GetOdeBodyId(), 0);
}

void
CharEntity::OnFrameAfter()
{
    Entity::OnFrameAfter();
    // Cleared only after the frame's steps, so the controller starts with the second frame. The
    // stopping flag is decided anew before each frame.
    this->firstFrame = false;
    this->stopping = false;
}

void
CharEntity::OnStepBefore()
{
    // not in the first frame: the body placed on the floor then may not be woken inside the step
    // (its collide geometry would enter the collision pass with a stale box)
    if (this->IsAttached() && !this->ragdollActive && !this->firstFrame &&
        ((this->stopping && this->IsEnabled()) || (this->desiredVelocity.Length() > 0.0f)))
    {
        if (!this->IsEnabled())
        {
            this->SetEnabled(true);
        }
        this->UpdateGroundContact();
        const float d = this->GetHeightAboveGround();
        // Height error becomes vertical speed: 0.1 above the ground gives -2.5, and 0.02 below it
        // gives 0.5 upwards. The y of the desired velocity is not used.
        const vector3 target(this->desiredVelocity.x, -GroundPull * d, this->desiredVelocity.z);
        const vector3 impulse = (target - this->baseBody->GetLinearVelocity()) * (float)this->baseBody->GetMass().mass;
        Server* server = Server::Instance();
        dVector3 force;
        // Mass times velocity difference is an impulse; spreading it over one step gives the force
        // that closes the whole difference within that step.
        dWorldImpulseToForce(server->GetOdeWorldId(), server->GetLevel()->GetStepSize(), impulse.x, impulse.y,
                             impulse.z, force);
        dBodyAddForce(this->baseBody->GetOdeBodyId(), force[0], force[1], force[2]);
    }
    Entity::OnStepBefore();
}

void
CharEntity::SetTransform(const matrix44& m)
{
    if (!ValueCheck::IsUsableTransform(m))
    {
        n_warning("Physics::CharEntity::SetTransform(): refused a degenerate or non-finite transform\n");
        return;
    }
    matrix44 body = m;
    // Must match the offset GetTransform takes off again, or the feet would drift with every read
    // and write back.
    body.m[3][1] += this->radius + this->hover;
    Entity::SetTransform(body);
    // The character looks along its negative z axis, and GetTransform negates this direction again
    // to rebuild z.
    this->lookatDirection = -m.GetZAxis();
}

matrix44
CharEntity::GetTransform() const
{
    const matrix44 base = Entity::GetTransform();
    if (this->ragdollActive)
    {
        return base;
    }
    const vector3 up(0.0f, 1.0f, 0.0f);
    vector3 z = -this->lookatDirection;
    z.Normalize();
    // A unit vector has squared length 1 and a zero vector 0, so 0.5 tells the two apart.
    if (z.LengthSquared() < 0.5f)
    {
        // no look-at direction yet: face along z
        z = vector3(0.0f, 0.0f, 1.0f);
    }
    vector3 x = vector3::Cross(up, z);
    x.Normalize();
    if (x.LengthSquared() < 0.5f)
    {
        // looking straight up or down: keep x on the world's x axis
        x = vector3(1.0f, 0.0f, 0.0f);
    }
    const vector3 y = vector3::Cross(z, x);
    vector3 feet = base.GetPosition();
    feet.y -= this->radius + this->hover;
    return matrix44(x.x, x.y, x.z, 0.0f, y.x, y.y, y.z, 0.0f, z.x, z.y, z.z, 0.0f, feet.x, feet.y, feet.z, 1.0f);
}

vector3
CharEntity::GetVelocity() const
{
    return this->desiredVelocity;
}

void
CharEntity::SetDesiredVelocity(const vector3& v, float limit)
{
    if (!ValueCheck::IsFinite(v) || !std::isfinite(limit))
    {
        n_warning("Physics::CharEntity::SetDesiredVelocity(): refused a non-finite velocity\n");
        return;
    }
    this->desiredVelocity = v;
    this->movementLimit = limit;
    const Level* level = Server::Instance()->GetLevel();
    if (!level)
    {
        return;
    }
    const float stepSize = (float)level->GetStepSize();
    const int numSteps = level->GetNumStepsThisFrame();
    // Caps the distance covered in the frame. At speed 6 with 5 steps of 0.01 the body would
    // travel 0.3; a limit of 0.15 lowers the speed to 0.15 / 0.05 = 3. Without steps there is no
    // cap, which also avoids dividing by zero.
    if ((numSteps > 0) && (limit < v.Length() * stepSize * numSteps))
    {
        this->desiredVelocity.Normalize();
        this->desiredVelocity *= limit / (numSteps * stepSize);
    }
}

void
CharEntity::PlaceOnFloor()
{
    const vector3 feet = this->GetFeetPosition();
    const ContactPoint* contact =
        this->CastGroundRay(feet + vector3(0.0f, 2.0f * this->radius, 0.0f), vector3(0.0f, -1000.0f, 0.0f));
    if (contact)
    {
        matrix44 m = this->GetTransform();
        m.SetPosition(contact->GetPosition());
        this->SetTransform(m);
    }
}

void
CharEntity::SetCharacter(nCharacter2* character)
{
    // The new reference is taken before the old one is released, so setting the same character
    // again cannot free it in between.
    if (character)
    {
        character->AddRef();
    }
    if (this->halCharacter)
    {
        this->halCharacter->Release();
    }
    this->halCharacter = character;
}

void
CharEntity::ActivateRagdoll()
{
    n_assert(this->halCharacter);
    n_assert(!this->IsRagdollActive());
    // Read before the flag is set, because GetTransform returns the plain entity transform once
    // the ragdoll is active.
    const matrix44 upright = this->GetTransform();
    this->ragdollActive = true;
    if (!this->ragdollComposite.isvalid())
    {
        // Without a ragdoll composite the body stays in the world, the flag alone stops the
        // controller, and a pending impulse is kept.
        return;
    }
    this->SwapComposite(this->defaultComposite, this->ragdollComposite);
    matrix44 m;
    // The half turn comes before the upright transform, so it is about the character's own y axis.
    m.RotateY(std::numbers::pi_v<float>);
    m.MultiplyAffine(upright);
    this->ragdollComposite->SetTransform(m);
    this->ragdollComposite->ReadJoints();
    if (this->ragdollImpulse.isvalid())
    {
        Server::Instance()->ApplyImpulse(this->ragdollImpulse.GetRaw());
        this->ragdollImpulse = nullptr;
    }
}

void
CharEntity::DeactivateRagdoll()
{
    n_assert(this->IsRagdollActive());
    this->ragdollActive = false;
    if (this->ragdollComposite.isvalid())
    {
        this->SwapComposite(this->ragdollComposite, this->defaultComposite);
    }
}

void
CharEntity::SwapComposite(Composite* from, Composite* to)
{
    from->Detach();
    this->AttachComposite(to);
}

void
CharEntity::AttachComposite(Composite* composite)
{
    this->SetComposite(composite);
    Server* server = Server::Instance();
    composite->Attach(server->GetOdeWorldId(), server->GetOdeDynamicSpaceId(), server->GetOdeStaticSpaceId());
}

vector3
CharEntity::GetFeetPosition() const
{
    return this->GetTransform().GetPosition();
}

const ContactPoint*
CharEntity::CastGroundRay(const vector3& start, const vector3& vec) const
{
    FilterSet filter;
    filter.SetCollideBits(Environment);
    filter.EntityIds().Append(this->GetUniqueId());
    return Server::Instance()->GetClosestContactAlongRay(start, vec, filter);
}

void
CharEntity::UpdateGroundContact()
{
    const vector3 feet = this->GetFeetPosition();
    // Rays are cast again only after the feet moved more than 0.1 from the last probe or when that
    // probe found nothing.
    if (this->groundContactValid && ((this->probePosition - feet).Length() <= 0.1f))
    {
        return;
    }
    this->probePosition = feet;
    const float r = this->radius;
    const vector3 start(feet.x, feet.y + 2.0f * r, feet.z);
    // The ray runs from 2r above the feet to 2r below, which is 0.6 each way at radius 0.3.
    const vector3 vec(0.0f, -4.0f * r, 0.0f);
    const ContactPoint* contact = this->CastGroundRay(start, vec);
    for (int i = 0; (i < 2) && !contact; i++)
    {
        // When the centre ray misses, for example over a narrow gap, two more try 0.1 and then 0.2
        // further along x and z.
        const float shift = (i + 1) * 0.1f;
        contact = this->CastGroundRay(start + vector3(shift, 0.0f, shift), vec);
    }
    this->groundContactValid = (0 != contact);
    if (contact)
    {
        this->groundContact = *contact;
    }
}

float
CharEntity::GetHeightAboveGround()
{
    if (!this->groundContactValid)
    {
        this->UpdateGroundContact();
    }
    const float r = this->radius;
    if (!this->groundContactValid)
    {
        // Treating missing ground as 2r away makes the body sink: at radius 0.3 the controller
        // aims for a speed of -15.
        return 2.0f * r;
    }
    const vector3 probe = this->GetFeetPosition() + vector3(0.0f, 2.0f * r, 0.0f);
    // Measured from the ray's start so the sign survives: feet 0.1 above the ground give 0.7 - 0.6
    // = 0.1, feet 0.1 below it give -0.1.
    return (this->groundContact.GetPosition() - probe).Length() - 2.0f * r;
}
} // namespace Physics
